#include "app/launch/Assets.h"

#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace zezavedi::app {

namespace {

namespace fs = std::filesystem;

void CheckJson(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw std::runtime_error(fmt::format("The asset {} cannot be read.", file.string()));
    }
    if (!nlohmann::ordered_json::accept(*text, true)) {
        throw std::runtime_error(fmt::format("The asset {} is not well-formed JSON.", file.string()));
    }
}

}  // namespace

fs::path FindShippedAssets() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programFolder / "assets";
    const fs::path installed = programFolder.parent_path() / "share/zezavedi/assets";
    for (const fs::path& folder : {built, installed}) {
        if (is_directory(folder)) {
            return folder;
        }
    }
    throw std::runtime_error(
        fmt::format("The game's assets are neither in {} nor in {}.", built.string(), installed.string()));
}

void CheckAssets(const std::vector<fs::path>& folders) {
    std::set<fs::path> supplied;
    for (const fs::path& folder : folders) {
        if (!is_directory(folder)) {
            throw std::runtime_error(fmt::format("The asset folder {} does not exist.", folder.string()));
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path& file = entry.path();
            const fs::path name = file.lexically_relative(folder);
            // A broken dictionary is no reason not to play: English serves in its place.
            if (file.extension() == ".json" && name.parent_path() != "localization" &&
                supplied.insert(name).second) {
                CheckJson(file);
            }
        }
    }
}

}  // namespace zezavedi::app
