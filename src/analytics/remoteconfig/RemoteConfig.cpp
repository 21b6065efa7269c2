/*
 * Takes the Firebase service through its stages in a launch and records each in `_status`.
 * `IsModuleReady` hands over the defaults; `PostInit` then fetches, activates, stores the cache
 * duration for the next launch and raises the event. Failures of these service calls are caught
 * and logged, so the event is raised after a failed fetch too. The getters read straight from the
 * service.
 */
#include "analytics/remoteconfig/RemoteConfig.h"

#include <algorithm>

#include "analytics/Modules.h"
#include "analytics/remoteconfig/AppsflyerRemoteConfigMediator.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "core/util/HandledException.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {
namespace {

constexpr int ProductionCacheHours = 8;
/// The file may hold more hours than a duration can, and a fetch that failed on them would never replace it.
constexpr int LongestCacheHours = 100 * 365 * 24;
constexpr TimeSpan ProductionConfigCache(ProductionCacheHours* TimeSpan::TicksPerHour);
constexpr TimeSpan DebugConfigCache;

struct RemoteConfigRcData : ARemoteConfigData {
    static constexpr std::string_view Key = "RemoteConfigRcData";

    int ProductionConfigCacheHours = ProductionCacheHours;
};
ZZ_RECORD(RemoteConfigRcData, (ARemoteConfigData), (ProductionConfigCacheHours));

// Call this only inside a `catch` block: elsewhere `std::current_exception()` is null and there is
// nothing to record.
void LogHandledException() {
    const HandledException logged(std::current_exception(), {});
}

}  // namespace

RemoteConfig::RemoteConfig(const IConfigurationManager& configurations, const IDebugMenuController& testApp,
                           IFirebaseCore& /*core*/)
    : _service(sdk::Get<sdk::IFirebaseRemoteConfig>()), _testApp(testApp) {
    const auto& defaults = configurations.Get<RemoteConfigConfiguration>().Defaults;
    // The defaults are copied into a member, so they stay in place while the asynchronous call in
    // `IsModuleReady` runs.
    _defaults.insert(defaults.begin(), defaults.end());
}

Task<> RemoteConfig::IsModuleReady(CancellationToken /*token*/) {
    _status = RemoteConfigStatus::SettingDefaults;
    try {
        const Task<> setting = _service.SetDefaultsAsync(_defaults);
        co_await setting;
    } catch (...) {
        // The failure goes no further, so startup continues, and the status moves on as it does
        // after success.
        LogHandledException();
    }
    _status = RemoteConfigStatus::DefaultsSet;
}

Task<> RemoteConfig::PostInit(CancellationToken /*token*/) {
    const Task<RemoteConfigStatus> outcome = FetchAndActivate();
    _status = co_await outcome;
    // After a failed fetch the stored duration is left alone. Otherwise a key that merely had not
    // arrived could look withdrawn, and the file of an earlier launch would be deleted.
    if (_status == RemoteConfigStatus::Fetched) {
        StoreRemoteCacheDuration();
    }
    // Raised last, so that listeners find the final status and the activated values.
    _onConfigFetched.Raise();
}

// Debug mode comes before the file, and the file before the built-in 8 hours. The clamp covers
// whatever the file holds: -3 gives 0, and 1000000 gives 876000.
TimeSpan RemoteConfig::ConfigCache() const {
    if (_testApp.IsEnabled()) {
        return DebugConfigCache;
    }
    const std::optional<int> hours = _overrideController.TryLoadValue();
    return hours ? TimeSpan::FromHours(std::clamp(*hours, 0, LongestCacheHours)) : ProductionConfigCache;
}

// These are the characters of the string value as they stand, with no decoding.
std::vector<std::uint8_t> RemoteConfig::GetByteArray(std::string_view key) const {
    const std::string text = GetString(key);
    return {text.begin(), text.end()};
}

Task<RemoteConfigStatus> RemoteConfig::FetchAndActivate() {
    try {
        _status = RemoteConfigStatus::Fetching;
        // The service takes whole seconds: 8 hours become 28800. The duration is worked out inside
        // the `try`, so an exception from it also ends as a fetching error.
        const Task<> fetch =
            _service.FetchAsync(std::chrono::seconds(ConfigCache().Ticks() / TimeSpan::TicksPerSecond));
        co_await fetch;

        _status = RemoteConfigStatus::Activating;
        const Task<bool> activation = _service.ActivateAsync();
        // The result is not looked at: an activation that answers false still counts as fetched.
        co_await activation;
        co_return RemoteConfigStatus::Fetched;
    } catch (...) {
        LogHandledException();
    }
    // The status is set before each call, so it still tells which one threw: `Fetching` means the
    // fetch, and `Activating` the activation.
    co_return _status == RemoteConfigStatus::Fetching ? RemoteConfigStatus::FetchingError
                                                      : RemoteConfigStatus::ActivationError;
}

// A failure must not escape: everybody who waits for the fetch, the ads among them, would wait for ever.
void RemoteConfig::StoreRemoteCacheDuration() const {
    const auto data = RemoteConfigExtensions::Deserialize<RemoteConfigRcData>(*this, RemoteConfigRcData::Key);
    try {
        if (data.WasFound) {
            // Negative hours become 0 here. The upper limit is applied in `ConfigCache`, when the
            // file is read.
            _overrideController.SaveValue(std::max(data.ProductionConfigCacheHours, 0));
        } else {
            // Once the server drops the key, the next launch goes back to the built-in duration.
            _overrideController.DeleteValue();
        }
    } catch (...) {
        LogHandledException();
    }
}

// Naming the mediator in `PostInit` holds the fetch back until the campaign category is reported
// or its wait has run out.
ModuleDeclaration DeclareRemoteConfig() {
    return Module<RemoteConfig, IConfigurationManager, IDebugMenuController, IFirebaseCore>(
               {.ConfigurationType = &TypeOf<RemoteConfigConfiguration>()})
        .Provides<IRemoteConfig>()
        .PostInit<IAppsflyerRemoteConfigMediator>(&RemoteConfig::PostInit);
}

}  // namespace zezavedi::analytics
