// The picture cache's folder as it stands: which of its files are pictures, how large each is and when it was
// last used, and which others the cache has left there.
//
// The folder may hold another program's files, or be a link to another program's folder, so the cache knows
// its own files by their names and touches no other. It never goes through a link below the folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi::PictureFolder {

struct Picture {
    std::filesystem::path Name;
    std::size_t Bytes = 0;
    std::filesystem::file_time_type LastUse;
};

struct Contents {
    std::vector<Picture> Pictures;
    /// Files of the cache's that no launch reads: the temporaries of writes, and the files of pictures named
    /// as an earlier version of the cache named them.
    std::vector<std::filesystem::path> Others;
};

/// Each size of a drawing has a file of its own, so that all those a launch draws are found by the next.
std::filesystem::path NameOf(const std::string& path, glm::ivec2 size);

/// With the names relative to the folder. Another program's files are not among them, whatever they are.
Contents Read(const std::filesystem::path& folder);

/// A file's time of modification is its last use, which needs nothing else to be written, and which a killed
/// launch or a damaged file leaves as it was. Not for what a link there leads to.
void NoteUse(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace zezavedi::PictureFolder
