// The folders that the game looks after, reached step by step through descriptors, so that nothing below one
// leads out of it.
//
// Another program may put a link anywhere in the data folder, and a path that passes it would read, write or
// remove what lies at its far end. The folder at the top may itself be a link, and then serves as the folder:
// the player may keep the cache elsewhere. Below it no link is followed, whatever it leads to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Descriptor.h"

namespace zezavedi::Folders {

/// Of the names in one folder that a listing reads: reading one costs little next to what is done with the
/// few that are ours, and a folder of ours beside another program's files holds far fewer.
inline constexpr std::size_t MostNamesRead = std::size_t{1} << 16U;
/// Of the folders below the top that a walk goes into, one inside another.
inline constexpr int MostDepth = 8;

/// The folder at `name` below `top`, open for `openat` and the like; not open if anything but a folder, a
/// link included, stands at a step of `name`, or if a step leads up. With `make`, makes the missing folders.
Descriptor Open(const std::filesystem::path& top, const std::filesystem::path& name = {}, bool make = false);

/// The folder at the name in one that is open, and not a link there.
Descriptor Open(const Descriptor& folder, const std::string& name);

struct Entry {
    std::string Name;
    /// As it stands at the name: a link is a link, whatever it leads to.
    std::filesystem::file_type Type = std::filesystem::file_type::unknown;
};

/// What stands at the name in the folder, a link as a link; `not_found` for nothing.
std::filesystem::file_type TypeOf(const Descriptor& folder, const std::string& name);

/// The names in the folder, but for "." and "..", as many as `MostNamesRead`.
std::vector<Entry> List(const Descriptor& folder);

/// Removes the regular file at the name in the folder, and nothing that stands there in its place. False if
/// nothing was removed.
bool RemoveFile(const Descriptor& folder, const std::string& name);
/// Removes whatever stands at the name in the folder: a link but not what it leads to, a folder with what it
/// holds, as deep as `MostDepth`.
void RemoveAll(const Descriptor& folder, const std::string& name);

}  // namespace zezavedi::Folders
