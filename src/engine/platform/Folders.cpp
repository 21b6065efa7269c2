/*
 * Opens, lists and empties folders through descriptors, each step relative to the folder opened
 * before it. A link at a step below the top makes the open fail, so a path swapped during the walk
 * cannot lead it elsewhere. Failures come back as a closed descriptor, an empty list, not_found or
 * false, and the other functions accept a closed descriptor, so callers can chain them and check
 * once.
 */
#include "engine/platform/Folders.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace zezavedi::Folders {
namespace {

constexpr mode_t AnyoneMay = 0777;
constexpr int FolderBelow = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Looks only at the type bits, so it serves both a full mode from fstatat and the bare type that
// DTTOIF makes of a directory entry.
std::filesystem::file_type TypeOfMode(mode_t mode) {
    using std::filesystem::file_type;
    return S_ISREG(mode)    ? file_type::regular
           : S_ISDIR(mode)  ? file_type::directory
           : S_ISLNK(mode)  ? file_type::symlink
           : S_ISFIFO(mode) ? file_type::fifo
           : S_ISSOCK(mode) ? file_type::socket
           : S_ISCHR(mode)  ? file_type::character
           : S_ISBLK(mode)  ? file_type::block
                            : file_type::unknown;
}

std::filesystem::file_type TypeAt(int folder, const char* name) {
    struct stat status {};
    return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 ? TypeOfMode(status.st_mode)
                                                                    : std::filesystem::file_type::not_found;
}

void RemoveAll(int folder, const std::string& name, int depth) {
    // Tries to unlink first, so a link or a file goes without being opened. EISDIR and EPERM are
    // the answers for a folder; any other error, such as a missing name, ends the work here.
    if (unlinkat(folder, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM)) {
        return;
    }
    // The name given by the caller has depth 0, so folders at depths 0 to 7 are emptied. One at
    // depth 8 goes only if it is already empty; otherwise it stays, and so do the folders around
    // it.
    if (depth < MostDepth) {
        const Descriptor inside(openat(folder, name.c_str(), FolderBelow));
        if (inside.IsOpen()) {
            // The names are all collected before the first is removed, so removing does not
            // disturb the listing.
            for (const Entry& entry : List(inside)) {
                RemoveAll(inside.Number(), entry.Name, depth + 1);
            }
        }
    }
    unlinkat(folder, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

Descriptor Open(const std::filesystem::path& top, const std::filesystem::path& name, bool make) {
    if (make) {
        std::error_code ignored;
        std::filesystem::create_directories(top, ignored);
    }
    Descriptor folder(open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A leading slash is dropped, so even an absolute name is walked below the top.
    for (const std::filesystem::path& step : name.relative_path()) {
        if (!folder.IsOpen() || step == "..") {
            return Descriptor();
        }
        // A trailing slash gives an empty last step: a/b/ is walked as a, then b.
        if (step.empty() || step == ".") {
            continue;
        }
        if (make) {
            // The result is not needed. If the folder exists this changes nothing, and if
            // something else stands there, the open that follows fails.
            mkdirat(folder.Number(), step.c_str(), AnyoneMay);
        }
        folder = Open(folder, step.string());
    }
    return folder;
}

Descriptor Open(const Descriptor& folder, const std::string& name) {
    return Descriptor(folder.IsOpen() ? openat(folder.Number(), name.c_str(), FolderBelow) : -1);
}

std::vector<Entry> List(const Descriptor& folder) {
    std::vector<Entry> entries;
    // A listing closes the descriptor that it takes, but not one that it refuses.
    const int copy = dup(folder.Number());
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (listing == nullptr) {
        if (copy >= 0) {
            close(copy);
        }
        return entries;
    }
    // Read from the start, whatever an earlier listing of the same folder left.
    rewinddir(listing);
    std::size_t read = 0;
    // The two dot names count towards the limit as well, so the list may be a little shorter than
    // MostNamesRead.
    for (const dirent* entry = readdir(listing); entry != nullptr && read < MostNamesRead;
         entry = readdir(listing), ++read) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        // Some file systems leave the type to be asked for.
        const std::filesystem::file_type type = entry->d_type == DT_UNKNOWN
                                                    ? TypeAt(folder.Number(), entry->d_name)
                                                    : TypeOfMode(static_cast<mode_t>(DTTOIF(entry->d_type)));
        entries.push_back({entry->d_name, type});
    }
    closedir(listing);
    return entries;
}

std::filesystem::file_type TypeOf(const Descriptor& folder, const std::string& name) {
    return folder.IsOpen() ? TypeAt(folder.Number(), name.c_str()) : std::filesystem::file_type::not_found;
}

bool RemoveFile(const Descriptor& folder, const std::string& name) {
    // For a closed folder the type is not_found, so the unlink is not reached.
    return TypeOf(folder, name) == std::filesystem::file_type::regular &&
           unlinkat(folder.Number(), name.c_str(), 0) == 0;
}

void RemoveAll(const Descriptor& folder, const std::string& name) {
    if (folder.IsOpen()) {
        RemoveAll(folder.Number(), name, 0);
    }
}

}  // namespace zezavedi::Folders
