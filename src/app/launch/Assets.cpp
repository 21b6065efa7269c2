/*
 * Locates the shipped assets and vets the asset folders before anything is started. CheckAssets
 * walks the folders in the order given and collects the name of each entry, relative to its
 * folder, in one set. The first folder to supply a name wins, and only that copy goes through
 * CheckFormat. The set is then held against the names listed at build time, to find what no folder
 * supplies. Each failure is thrown as a runtime_error whose text names the file or folder.
 */
#include "app/launch/Assets.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/storage/JsonCheck.h"
#include "engine/graphics/rendering/SvgDocument.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace zezavedi::app {
namespace {

namespace fs = std::filesystem;

// The entries come from an included file at compile time. They are compared with paths relative to
// an asset folder, so they must be written in that form, as in "localization/" or
// "Configurations/" and what follows.
constexpr std::string_view ShippedAssets[] = {
#include <ShippedAssets.inc>
};

struct Format {
    std::string_view Extension;
    std::string_view Name;
    bool (*Accepts)(const std::string& bytes);
};

// JSON gets a second try with a parser told to ignore comments, so a file with comments in it
// still passes. SVG is parsed in full, while PNG and WAV are judged by their first four bytes
// alone.
constexpr Format Formats[] = {
    {".json", "JSON",
     [](const std::string& bytes) {
         return IsPlainWellFormedJson(bytes) || nlohmann::ordered_json::accept(bytes, true);
     }},
    {".svg", "SVG", [](const std::string& bytes) { return SvgDocument::Parse(bytes).has_value(); }},
    {".png", "PNG", [](const std::string& bytes) { return bytes.starts_with("\x89PNG"); }},
    {".wav", "WAV", [](const std::string& bytes) { return bytes.starts_with("RIFF"); }},
};

/// A broken or missing translation is no reason not to play: English serves in its place.
bool IsDictionary(std::string_view name) {
    // CheckAssets leaves these names out of both its passes, so a translation is neither parsed
    // nor missed here.
    return name.starts_with("localization/");
}

/// A configuration without its file is switched off, which the start-up reports. One that is there is
/// checked like any other file.
bool IsConfiguration(std::string_view name) {
    return name.starts_with("Configurations/");
}

void CheckFormat(const fs::path& file) {
    // The extension is compared with its dot and its case. Whatever matches no entry returns
    // unchecked, and that includes the subfolders with no extension that the recursive walk also
    // yields.
    const auto* format = std::ranges::find(Formats, file.extension().native(), &Format::Extension);
    if (format == std::end(Formats)) {
        return;
    }
    // The size is looked at before the contents are read, so that an oversized file gets an error
    // with both numbers instead of the plain "cannot be read" below.
    if (const Files::ReadableFile in = Files::OpenToRead(file); in.Size > Resources::LargestAssetBytes) {
        throw std::runtime_error(fmt::format("The asset {} holds {} bytes, more than the {} that one may.",
                                             file.string(), in.Size, Resources::LargestAssetBytes));
    }
    const std::optional<std::string> bytes = Files::Read(file, Resources::LargestAssetBytes);
    if (!bytes) {
        throw std::runtime_error(fmt::format("The asset {} cannot be read.", file.string()));
    }
    if (!format->Accepts(*bytes)) {
        throw std::runtime_error(
            fmt::format("The asset {} is not well-formed {}.", file.string(), format->Name));
    }
}

}  // namespace

fs::path FindShippedAssets() {
    // The link leads to the running executable itself, so the result depends on neither the
    // working directory nor PATH. A program at /usr/bin/zezavedi gives /usr/bin/assets and then
    // /usr/share/zezavedi/assets.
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
    // The transparent comparison lets contains() below take a string_view without making a string
    // of it.
    std::set<std::string, std::less<>> supplied;
    for (const fs::path& folder : folders) {
        if (!is_directory(folder)) {
            throw std::runtime_error(fmt::format("The asset folder {} does not exist.", folder.string()));
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = entry.path().lexically_relative(folder);
            // The insertion succeeds only for a name not seen before. If two folders both hold
            // a.json, the copy in the first is checked and the one in the second is passed over,
            // as it is overridden.
            if (!IsDictionary(name) && supplied.insert(name).second) {
                CheckFormat(entry.path());
            }
        }
    }
    for (const std::string_view name : ShippedAssets) {
        // A configuration is excused only for being absent: if a folder has it, the loop above has
        // already checked its format.
        if (!IsDictionary(name) && !IsConfiguration(name) && !supplied.contains(name)) {
            throw std::runtime_error(fmt::format("The asset {} is missing.", name));
        }
    }
}

}  // namespace zezavedi::app
