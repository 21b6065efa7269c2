// The picture cache's folder as it stands: which of its files are pictures, how large each is and when it was
// last used, and what else lies there.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi::PictureFolder {

/// Of the names in the folder that one reading looks at: a folder filled by another program is cleared over
/// several launches rather than holding up one.
inline constexpr std::size_t MostNamesLookedAt = 512;

struct Picture {
    std::filesystem::path Name;
    std::size_t Bytes = 0;
    std::filesystem::file_time_type LastUse;
};

struct Contents {
    std::vector<Picture> Pictures;
    /// Such as the temporaries of writes, and the names of files that no version of the cache looks up now.
    std::vector<std::filesystem::path> Others;
};

/// Each size of a drawing has a file of its own, so that all those a launch draws are found by the next.
std::filesystem::path NameOf(const std::string& path, glm::ivec2 size);

/// With the names relative to the folder.
Contents Read(const std::filesystem::path& folder);

/// A file's time of modification is its last use, which needs nothing else to be written, and which a killed
/// launch or a damaged file leaves as it was.
void NoteUse(const std::filesystem::path& file);

}  // namespace zezavedi::PictureFolder
