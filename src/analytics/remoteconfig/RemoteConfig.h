// Remote configuration over the SDK: the in-app defaults are in force before any other module sees it, and
// the server's values are fetched and activated once in each launch.
#pragma once

#include "analytics/remoteconfig/ConfigCacheOverrideController.h"
#include "contracts/remoteconfig/IRemoteConfig.h"
#include "core/startup/ModuleDeclaration.h"
#include "sdk/firebase/RemoteConfig.h"

namespace zezavedi {
class IConfigurationManager;
class IDebugMenuController;
class IFirebaseCore;
}  // namespace zezavedi

namespace zezavedi::analytics {

class RemoteConfig : public IRemoteConfig, public IAwaitableModule, public Owner {
public:
    RemoteConfig(const IConfigurationManager& configurations, const IDebugMenuController& testApp,
                 IFirebaseCore& core);

    Task<> IsModuleReady(CancellationToken token) override;
    Task<> PostInit(CancellationToken token);

    std::vector<std::string> Keys() const override { return _service.Keys(); }
    Event<>& OnConfigFetched() override { return _onConfigFetched; }
    TimeSpan ConfigCache() const override;
    RemoteConfigStatus Status() const override { return _status; }

    bool GetBoolean(std::string_view key) const override { return GetValue(key).BooleanValue; }
    std::string GetString(std::string_view key) const override { return GetValue(key).StringValue; }
    std::int64_t GetLong(std::string_view key) const override { return GetValue(key).LongValue; }
    double GetDouble(std::string_view key) const override { return GetValue(key).DoubleValue; }
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override;
    sdk::ConfigValue GetValue(std::string_view key) const { return _service.GetValue(key); }

private:
    /// Ends with the launch's final status.
    Task<RemoteConfigStatus> FetchAndActivate();
    void StoreRemoteCacheDuration() const;

    sdk::IFirebaseRemoteConfig& _service;
    const IDebugMenuController& _testApp;
    sdk::IFirebaseRemoteConfig::Values _defaults;
    ConfigCacheOverrideController _overrideController;
    Event<> _onConfigFetched;
    RemoteConfigStatus _status = RemoteConfigStatus::Idle;
};
ZZ_MODULE(RemoteConfig);

}  // namespace zezavedi::analytics
