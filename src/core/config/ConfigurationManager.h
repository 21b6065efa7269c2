// Loads the configuration assets and keeps one for each class.
#pragma once

#include <string_view>
#include <vector>

#include "core/config/IConfigurationManager.h"

namespace zezavedi {

class ConfigurationManager : public IConfigurationManager {
public:
    static constexpr std::string_view ConfigurationPath = "Configurations";

    /// Reads the file of each class in the type cache; a class without a file has no asset. A file that
    /// cannot be understood throws an error that names it and the member at fault.
    ConfigurationManager();
    /// Throws what the constructor would, and also when a file is there but cannot be read. A class
    /// without a file is switched off, which it logs.
    static void CheckFiles();

    using IConfigurationManager::Get;
    using IConfigurationManager::IsConfigurationEnabled;
    using IConfigurationManager::Register;

    void Register(ConfigurationAsset asset) override;
    const AConfigurationScriptable& Get(const TypeInfo& type) const override;
    bool IsConfigurationEnabled(const TypeInfo* type) const override;
    std::span<const ConfigurationAsset> Assets() const override { return _configurationTypeMap; }

private:
    const AConfigurationScriptable* Find(const TypeInfo& type) const;

    std::vector<ConfigurationAsset> _configurationTypeMap;
};
ZZ_MODULE(ConfigurationManager);

}  // namespace zezavedi
