// The shipped files, named by their path inside assets/, such as "localization/en.json". Several folders
// can be laid over each other; the first that has a file supplies it. Safe from any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zezavedi::Resources {

/// The most that one shipped file holds: the longest sound is a few hundred KiB.
inline constexpr std::size_t LargestAssetBytes = 16 << 20;

/// Where the file is. A name that is absolute or leads out of the folders finds nothing.
std::optional<std::filesystem::path> Find(std::string_view name);
/// The same among other folders, for use before the engine exists.
std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& folders,
                                            std::string_view name);

/// The file's bytes, or nothing if there is no such file or it holds more than an asset may.
std::optional<std::string> LoadBytes(std::string_view name);
/// The same, less a byte-order mark at the start.
std::optional<std::string> LoadText(std::string_view name);
/// The text of a file that the program cannot do without; throws an error that names it if it is missing.
std::string RequireText(std::string_view name);

/// The names of the files directly in a folder, such as "localization/en.json", sorted and each once.
std::vector<std::string> List(std::string_view folder);

/// For the engine.
void SetFolders(std::vector<std::filesystem::path> folders);

}  // namespace zezavedi::Resources
