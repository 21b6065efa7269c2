// The folder in which the game and its phone keep everything, held by one running copy at a time.
#pragma once

#include <filesystem>

#include "engine/platform/Descriptor.h"

namespace zezavedi::app {

/// $XDG_DATA_HOME/zezavedi, or the same under ~/.local/share.
std::filesystem::path DefaultDataFolder();

/// Removes what killed writes left at the temporary names of the files that the services replace whole in
/// the application's data folder, `files/`: each would stay until the next write of the same file, which a
/// launch with its service off never makes. The preference store, the picture cache and the phone clear
/// their own.
void ClearInterruptedWrites();

/// The hold ends with this object or with the process, however that ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws if it cannot be written or another copy holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    /// Takes a folder that it made away again if a failed launch has left that empty.
    ~DataFolderLock();

private:
    std::filesystem::path _made;
    Descriptor _folder;
};

}  // namespace zezavedi::app
