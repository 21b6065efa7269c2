#include "engine/graphics/rendering/PictureFolder.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

namespace zezavedi::PictureFolder {
namespace {

constexpr std::string_view PictureEnding = ".pixels";

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.front() != '0' &&
           std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

/// As `NameOf` makes them: the drawing's path, its size, and the ending.
bool IsPictureName(const std::string& name) {
    if (!name.ends_with(PictureEnding)) {
        return false;
    }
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

}  // namespace

std::filesystem::path NameOf(const std::string& path, glm::ivec2 size) {
    return fmt::format("{}.{}x{}{}", path, size.x, size.y, PictureEnding);
}

Contents Read(const std::filesystem::path& folder) {
    Contents contents;
    std::error_code error;
    std::size_t looked = 0;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator() && looked < MostNamesLookedAt;
         entry.increment(error), ++looked) {
        std::error_code ignored;
        const std::filesystem::file_status status = entry->symlink_status(ignored);
        if (status.type() == std::filesystem::file_type::directory) {
            continue;
        }
        std::filesystem::path name = entry->path().lexically_relative(folder);
        std::error_code unmeasured;
        std::error_code undated;
        const std::uintmax_t bytes = entry->file_size(unmeasured);
        const std::filesystem::file_time_type lastUse = entry->last_write_time(undated);
        if (status.type() == std::filesystem::file_type::regular && IsPictureName(name.string()) &&
            !unmeasured && !undated) {
            contents.Pictures.push_back({std::move(name), static_cast<std::size_t>(bytes), lastUse});
        } else {
            contents.Others.push_back(std::move(name));
        }
    }
    return contents;
}

void NoteUse(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
}

}  // namespace zezavedi::PictureFolder
