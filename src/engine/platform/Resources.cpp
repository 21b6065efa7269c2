/*
 * Looks up a shipped file by trying the folders of a per-launch list in order, and reads what it
 * finds. Loading is one chain: RequireText calls LoadText, which calls LoadBytes, which calls
 * Find, and a miss travels back as an empty optional until RequireText makes it an exception.
 * Names are tested before any folder is touched.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/PerLaunch.h"
#include "engine/platform/Files.h"

namespace zezavedi::Resources {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Set before any other thread starts, and only read afterwards.
struct AssetFolders {
    std::vector<std::filesystem::path> Paths;
};

// Compares whole path components, so "a..b/c" passes while "a/../b" is refused, although it would
// end up inside. A null character is refused because system calls would take the name to end
// there.
bool StaysInside(std::string_view name) {
    const std::filesystem::path path(name);
    return path.is_relative() && name.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::filesystem::path> Find(std::string_view name) {
    return FindIn(PerLaunch<AssetFolders>().Paths, name);
}

std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& folders,
                                            std::string_view name) {
    if (!StaysInside(name)) {
        return std::nullopt;
    }
    // With an error code, a folder that cannot be examined counts as a miss instead of throwing,
    // and the search goes on.
    std::error_code ignored;
    for (const auto& folder : folders) {
        if (auto file = folder / name; is_regular_file(file, ignored)) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadBytes(std::string_view name) {
    const auto file = Find(name);
    return file ? Files::Read(*file, LargestAssetBytes) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view name) {
    std::optional<std::string> text = LoadBytes(name);
    if (text && text->starts_with(ByteOrderMark)) {
        text->erase(0, ByteOrderMark.size());
    }
    return text;
}

std::string RequireText(std::string_view name) {
    if (std::optional<std::string> text = LoadText(name)) {
        return std::move(*text);
    }
    throw std::runtime_error(fmt::format("The asset {} is missing or cannot be read.", name));
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set sorts the names and merges those that several roots share.
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& root : PerLaunch<AssetFolders>().Paths) {
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) {
                names.insert((folder / entry.path().filename()).string());
            }
        }
    }
    return {names.begin(), names.end()};
}

void SetFolders(std::vector<std::filesystem::path> folders) {
    PerLaunch<AssetFolders>().Paths = std::move(folders);
}

}  // namespace zezavedi::Resources
