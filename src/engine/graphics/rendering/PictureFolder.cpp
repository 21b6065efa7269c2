/*
 * Sorts the files below the cache's folder into pictures and leftovers by their names, and keeps a
 * picture's last use in its modification time. NameOf builds the names that IsPictureName
 * recognises, so the two have to change together. Read walks down through open folder descriptors
 * and gives names relative to the folder, the form in which NoteUse takes them. A folder that does
 * not open yields nothing rather than an error.
 */
#include "engine/graphics/rendering/PictureFolder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/text/Ascii.h"

namespace zezavedi::PictureFolder {
namespace {

constexpr std::string_view PictureEnding = ".pixels";

// NameOf writes no leading zero for a size above 0, so 64 passes, while 064, 0 and an empty text
// do not.
bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.front() != '0' && std::ranges::all_of(text, Ascii::IsDigit);
}

/// As `NameOf` makes them: the drawing's path, its size, and the ending.
bool IsPictureName(const std::string& name) {
    if (!name.ends_with(PictureEnding)) {
        return false;
    }
    // For icons/a.svg.64x32.pixels the stem is icons/a.svg.64x32. Its last dot parts the size from
    // the path, which may have dots of its own.
    const std::string_view stem = std::string_view(name).substr(0, name.size() - PictureEnding.size());
    const std::size_t dot = stem.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || stem[dot - 1] == '/') {
        return false;
    }
    const std::string_view size = stem.substr(dot + 1);
    const std::size_t by = size.find('x');
    return by != std::string_view::npos && IsWholeNumber(size.substr(0, by)) &&
           IsWholeNumber(size.substr(by + 1));
}

/// Of a file that an earlier version of the cache kept: the drawing's path and the ending, without a size.
bool IsOlderPictureName(const std::string& name) {
    return name.size() > PictureEnding.size() && name.ends_with(PictureEnding) && !IsPictureName(name);
}

bool IsTemporaryName(const std::string& name) {
    // The name behind the temporary has to be one of the cache's too, so that other programs'
    // temporaries are not listed.
    const std::optional<std::filesystem::path> written = Files::WrittenThrough(name);
    return written && (IsPictureName(written->string()) || IsOlderPictureName(written->string()));
}

/// Each drawing's path has folders of its own below the cache's, which hold the files of its sizes.
void ReadInto(Contents& contents, const Descriptor& folder, const std::filesystem::path& name, int depth) {
    if (!folder.IsOpen()) {
        return;
    }
    for (const Folders::Entry& entry : Folders::List(folder)) {
        const std::filesystem::path inside = name / entry.Name;
        // A folder at the greatest depth falls through to the next test and is skipped, which
        // bounds the recursion.
        if (entry.Type == std::filesystem::file_type::directory && depth < Folders::MostDepth) {
            const Descriptor below = Folders::Open(folder, entry.Name);
            ReadInto(contents, below, inside, depth + 1);
            continue;
        }
        if (entry.Type != std::filesystem::file_type::regular) {
            continue;
        }
        const std::string path = inside.string();
        // The entry may have been replaced since it was listed, so its type is asked for again,
        // through the open folder and without following a link.
        if (struct stat status{};
            IsPictureName(path) &&
            fstatat(folder.Number(), entry.Name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            const auto lastUse = std::chrono::sys_seconds(std::chrono::seconds(status.st_mtim.tv_sec)) +
                                 std::chrono::nanoseconds(status.st_mtim.tv_nsec);
            contents.Pictures.push_back({inside, static_cast<std::size_t>(status.st_size),
                                         std::chrono::file_clock::from_sys(lastUse)});
        } else if (IsOlderPictureName(path) || IsTemporaryName(path)) {
            contents.Others.push_back(inside);
        }
    }
}

}  // namespace

// Both numbers have to be above 0, or Read puts the file among Others.
std::filesystem::path NameOf(const std::string& path, glm::ivec2 size) {
    return fmt::format("{}.{}x{}{}", path, size.x, size.y, PictureEnding);
}

Contents Read(const std::filesystem::path& folder) {
    Contents contents;
    ReadInto(contents, Folders::Open(folder), {}, 0);
    return contents;
}

void NoteUse(const std::filesystem::path& folder, const std::filesystem::path& name) {
    const Descriptor inside = Folders::Open(folder, name.parent_path());
    // Set exactly, since the file system's own clock may lag behind a use noted a moment before.
    std::array<timespec, 2> times{timespec{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, timespec{}};
    // A failure here goes unreported and leaves the earlier time in place.
    if (inside.IsOpen() && clock_gettime(CLOCK_REALTIME, &times[1]) == 0) {
        utimensat(inside.Number(), name.filename().c_str(), times.data(), AT_SYMLINK_NOFOLLOW);
    }
}

}  // namespace zezavedi::PictureFolder
