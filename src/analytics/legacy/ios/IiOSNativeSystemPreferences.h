// The preference store in which the native iOS edition of the game kept its statistics.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "native/device/Native.h"

namespace zezavedi::analytics {

class IiOSNativeSystemPreferences {
public:
    virtual ~IiOSNativeSystemPreferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void RemoveKey(const std::string& key) = 0;
    virtual std::optional<double> GetPreferenceDouble(const std::string& key) const = 0;
    virtual std::optional<int> GetPreferenceInt(const std::string& key) const = 0;
    virtual std::optional<bool> GetPreferenceBool(const std::string& key) const = 0;
    virtual std::optional<std::string> GetPreferenceString(const std::string& key) const = 0;
    /// The names of the custom events that it had sent.
    virtual std::vector<std::string> GetDispatchedCustomEvents() const = 0;
};

/// This build has no bridge to that store, so nothing is ever found in it.
class NativeiOSPrefsSystem final : public IiOSNativeSystemPreferences {
public:
    bool HasKey(const std::string&) const override { return false; }
    void RemoveKey(const std::string&) override {}
    std::optional<double> GetPreferenceDouble(const std::string&) const override { return {}; }
    std::optional<int> GetPreferenceInt(const std::string&) const override { return {}; }
    std::optional<bool> GetPreferenceBool(const std::string&) const override { return {}; }
    std::optional<std::string> GetPreferenceString(const std::string&) const override { return {}; }
    std::vector<std::string> GetDispatchedCustomEvents() const override { return {}; }
};

namespace FactoryPrefsIosSystem {

/// Null anywhere but on an iOS device.
inline std::unique_ptr<IiOSNativeSystemPreferences> CreatePrefsSystemForThisPlatform() {
    return Native::IsIos() && !Native::IsEditor() ? std::make_unique<NativeiOSPrefsSystem>() : nullptr;
}

}  // namespace FactoryPrefsIosSystem

}  // namespace zezavedi::analytics
