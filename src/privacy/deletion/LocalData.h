// Wipes what the game has stored on the device.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/async/Task.h"

namespace zezavedi::privacy {

/// The preferences, the data folder and the cache folder. For the rest of the launch nothing can be written
/// to any of them.
Task<> DeleteLocalData();

using FolderRemover = std::function<void(const std::filesystem::path& folder)>;

/// Removes a symbolic link itself, never what it points to.
void RemoveFolder(const std::filesystem::path& folder);

/// Tries three times, since something may be holding a file for a moment. A failure has its cause nested in
/// it.
Task<> DeleteDirectorySafe(std::filesystem::path path, FolderRemover remove = RemoveFolder);

}  // namespace zezavedi::privacy
