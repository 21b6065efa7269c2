#include "core/config/ConfigurationManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/startup/GlobalTypeCache.h"
#include "core/storage/RecordCodec.h"
#include "engine/platform/Resources.h"

namespace zezavedi {

ConfigurationManager::ConfigurationManager() {
    for (const ConfigurationClass& configuration : GlobalTypeCache::GetAllConfigurations()) {
        const std::string file = fmt::format("{}/{}.json", ConfigurationPath, configuration.Type->Name);
        if (const std::optional<std::string> text = Resources::LoadText(file)) {
            ConfigurationAsset asset{configuration.Type, configuration.Create()};
            ReadAsset(*text, file, *asset.Type, asset.Object());
            ConfigurationManager::Register(std::move(asset));
        }
    }
}

void ConfigurationManager::Register(ConfigurationAsset asset) {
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
    return found == _configurationTypeMap.end() ? nullptr : found->Asset.get();
}

}  // namespace zezavedi
