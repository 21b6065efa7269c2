// Hands out the configurations by their exact class.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

class ConfigurationManagerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConfigurationAsset {
    const TypeInfo* Type = nullptr;
    std::shared_ptr<AConfigurationScriptable> Asset;

    /// The whole object, as `Type` describes it.
    void* Object() const { return dynamic_cast<void*>(Asset.get()); }
};

class IConfigurationManager {
public:
    virtual ~IConfigurationManager() = default;

    /// Replaces an earlier asset of the same class.
    virtual void Register(ConfigurationAsset asset) = 0;
    /// Throws `ConfigurationManagerException` when there is none.
    virtual const AConfigurationScriptable& Get(const TypeInfo& type) const = 0;
    /// True without a type; false for a class that has no asset.
    virtual bool IsConfigurationEnabled(const TypeInfo* type) const = 0;
    /// In the order registered.
    virtual std::span<const ConfigurationAsset> Assets() const = 0;

    template <std::derived_from<AConfigurationScriptable> T>
    void Register(T asset) {
        Register(ConfigurationAsset{&TypeOf<T>(), std::make_shared<T>(std::move(asset))});
    }

    template <class T>
    const T& Get() const {
        return static_cast<const T&>(Get(TypeOf<T>()));
    }

    /// For a module that goes on without the file: a class that has none reads as its defaults, switched
    /// off, as it would from a file that said only `"Enabled": false`.
    template <std::derived_from<AConfigurationScriptable> T>
    T GetOrSwitchedOff() const {
        const std::span<const ConfigurationAsset> assets = Assets();
        const auto found = std::ranges::find(assets, &TypeOf<T>(), &ConfigurationAsset::Type);
        if (found != assets.end()) {
            return static_cast<const T&>(*found->Asset);
        }
        T switchedOff;
        switchedOff.Enabled = false;
        return switchedOff;
    }

    template <class T>
    bool IsConfigurationEnabled() const {
        return IsConfigurationEnabled(&TypeOf<T>());
    }
};
ZZ_NAMED(IConfigurationManager);

}  // namespace zezavedi
