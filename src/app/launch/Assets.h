// Finding the shipped assets, and making sure of them before anything is started.
#pragma once

#include <filesystem>
#include <vector>

namespace zezavedi::app {

/// Beside the running program in a build folder, or under share/ where it is installed. Throws if absent.
std::filesystem::path FindShippedAssets();

/// Throws an error that names the first folder or file that is missing or malformed. A translation or a
/// configuration may be missing.
void CheckAssets(const std::vector<std::filesystem::path>& folders);

}  // namespace zezavedi::app
