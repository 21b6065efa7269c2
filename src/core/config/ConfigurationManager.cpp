/*
 * Reads a JSON file for each class in the type cache and keeps the assets in a list searched by
 * the address of their type description. The constructor fills the list through `Register`; `Get`
 * and `IsConfigurationEnabled` search it through `Find`. `CheckFiles` does the same reading but
 * keeps nothing, so its only results are errors and warnings.
 */
#include "core/config/ConfigurationManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/startup/GlobalTypeCache.h"
#include "core/storage/RecordCodec.h"
#include "engine/base/Log.h"
#include "engine/platform/Resources.h"

namespace zezavedi {
namespace {

// A type whose `Name` is CoreConfiguration gives "Configurations/CoreConfiguration.json".
std::string FileOf(const ConfigurationClass& configuration) {
    return fmt::format("{}/{}.json", ConfigurationManager::ConfigurationPath, configuration.Type->Name);
}

ConfigurationAsset Read(const ConfigurationClass& configuration, std::string_view text) {
    ConfigurationAsset asset{configuration.Type, configuration.Create()};
    // The object is passed as an untyped pointer, so `Type` must describe exactly the class that
    // `Create` makes.
    ReadAsset(text, FileOf(configuration), *asset.Type, asset.Object());
    return asset;
}

}  // namespace

ConfigurationManager::ConfigurationManager() {
    for (const ConfigurationClass& configuration : GlobalTypeCache::GetAllConfigurations()) {
        if (const std::optional<std::string> text = Resources::LoadText(FileOf(configuration))) {
            // The qualified name calls this class's own `Register` without virtual dispatch, as
            // the object is still under construction.
            ConfigurationManager::Register(Read(configuration, *text));
        }
    }
}

void ConfigurationManager::CheckFiles() {
    for (const ConfigurationClass& configuration : GlobalTypeCache::GetAllConfigurations()) {
        const std::string file = FileOf(configuration);
        if (Resources::Find(file)) {
            Read(configuration, Resources::RequireText(file));
        } else {
            Log::Warning("The configuration {} has no file {}, and counts as switched off.",
                         configuration.Type->Name, file);
        }
    }
}

void ConfigurationManager::Register(ConfigurationAsset asset) {
    // A replacement takes over the earlier asset's position, so the order of `Assets` stays. A
    // reference that `Get` gave to the replaced asset lives on only if something else shares that
    // asset.
    const auto earlier = std::ranges::find(_configurationTypeMap, asset.Type, &ConfigurationAsset::Type);
    if (earlier == _configurationTypeMap.end()) {
        _configurationTypeMap.push_back(std::move(asset));
    } else {
        *earlier = std::move(asset);
    }
}

const AConfigurationScriptable& ConfigurationManager::Get(const TypeInfo& type) const {
    const AConfigurationScriptable* asset = Find(type);
    if (!asset) {
        throw ConfigurationManagerException(
            fmt::format("No configuration registered for type: {}", type.FullName));
    }
    return *asset;
}

bool ConfigurationManager::IsConfigurationEnabled(const TypeInfo* type) const {
    if (!type) {
        return true;
    }
    const AConfigurationScriptable* asset = Find(*type);
    return asset && asset->IsEnabled();
}

const AConfigurationScriptable* ConfigurationManager::Find(const TypeInfo& type) const {
    const auto found = std::ranges::find(_configurationTypeMap, &type, &ConfigurationAsset::Type);
    // An entry registered with a null `Asset` also gives null, so `Get` throws for it as for an
    // unknown type.
    return found == _configurationTypeMap.end() ? nullptr : found->Asset.get();
}

}  // namespace zezavedi
