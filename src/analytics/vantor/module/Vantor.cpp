/*
 * Settles in its constructor whether the analytics client starts, and with which environment and
 * keys. Stored remote values take precedence over the configuration, and missing keys or a stored
 * refusal end the matter early. Otherwise the endpoints are published first and the adapter is
 * started last.
 */
#include "analytics/vantor/module/Vantor.h"

#include "analytics/Modules.h"
#include "analytics/vantor/module/IVantorAdapter.h"
#include "analytics/vantor/support/Endpoints.h"
#include "contracts/ads/IAds.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view InitializeKey = "VantorInitializeKey";
constexpr std::string_view EnvironmentKey = "VantorEnvironmentKey";

void Save(const VantorData& data) {
    DataCache::SaveInt(InitializeKey, data.ShouldInitialize ? 1 : 0);
    DataCache::SaveInt(EnvironmentKey, data.IsProd ? 1 : 0);
}

// Keeps "never saved" apart from a saved 0, which the callers treat differently.
std::optional<int> Stored(std::string_view key) {
    return DataCache::HasData(key) ? std::optional(DataCache::GetInt(key)) : std::nullopt;
}

// A stored 1 gives production and a stored 0 gives staging; with nothing stored, or any other
// number, the configured environment stands.
VantorEnvironment ChooseEnvironment(std::optional<int> isProd, VantorEnvironment configured) {
    if (isProd == 1) {
        return VantorEnvironment::Production;
    }
    return isProd == 0 ? VantorEnvironment::Staging : configured;
}

}  // namespace

Vantor::Vantor(IVantorAdapter& adapter, IAds& /*ads*/, IRemoteConfig& remoteConfig, IMediator& mediator,
               ICustomEventLib& customEventLib, IConfigurationManager& configurations,
               IDebugMenuController& testDevice) {
    const auto& config = configurations.Get<VantorConfiguration>();
    if (Application::Info().IsEditor) {
        return;
    }
    // Comes before the stored values are read, so data saved during this call already counts for
    // this launch.
    RemoteConfigExtensions::ExecuteOrHook<VantorData>(remoteConfig, *this, VantorData::ConfigKey, Save);
    _environment = ChooseEnvironment(Stored(EnvironmentKey), config.Environment);

    const bool isStaging = _environment == VantorEnvironment::Staging && testDevice.IsEnabled();
    const Secret& apiKey = isStaging ? config.StagingApiKey : config.ProdApiKey;
    const Secret& hmacKey = isStaging ? config.StagingHMacKey : config.ProdHMacKey;
    // Without a stored answer the 1 stands in, so a first launch starts the client if both keys
    // are there.
    if (apiKey.IsEmpty() || hmacKey.IsEmpty() || Stored(InitializeKey).value_or(1) != 1) {
        return;
    }

    // Must precede Initialize, since the metrics reporter copies these endpoints when it is
    // constructed.
    corvanta::Endpoints::Current() = {
        config.DomainSuffix, config.MetricsHost, {.TrustedCa = config.TrustedCa}};
    adapter.Initialize(
        mediator, [&customEventLib] { return static_cast<float>(customEventLib.TotalEndGame()); }, apiKey,
        hmacKey);
    _isInitialized = true;
}

ModuleDeclaration DeclareVantor() {
    return Module<Vantor, IVantorAdapter, IAds, IRemoteConfig, IMediator, ICustomEventLib,
                  IConfigurationManager, IDebugMenuController>(
        {.LoadType = LoadPhase::AfterSceneLoad, .ConfigurationType = &TypeOf<VantorConfiguration>()});
}

}  // namespace zezavedi::analytics
