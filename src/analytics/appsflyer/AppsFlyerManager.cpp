/*
 * Connects the game's message bus to the AppsFlyer SDK in two stages. Construction creates the
 * component, initialises the SDK with it and hooks the remote switch for ad revenue. PostInit then
 * starts the SDK and only after that subscribes to the bus, so replayed messages reach a started
 * SDK. Analytics events pass a provider check, the filter and the validator; ad revenue passes the
 * switch, the mediation map and the same validator. Cross-promotion messages go straight to the
 * SDK.
 */
#include "analytics/appsflyer/AppsFlyerManager.h"

#include "ads/mediation/MediationManager.h"
#include "analytics/Modules.h"
#include "analytics/filters/GroupAndSampleFilter.h"
#include "analytics/providers/Revenue.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/AppsFlyer.h"
#include "contracts/analytics/AttributionMessages.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/description/Containers.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "engine/scene/SceneObject.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi::analytics {
namespace {

constexpr std::string_view OneTimeSendKey = "AppsflyerLogin_OneTimeSend";
constexpr const char* AppsFlyerAppInstanceId = "app_instance_id";
constexpr const char* ParamCrossPromotionOpenedFrom = "opened_from";
constexpr int AttTimeoutSeconds = 60;

// Several of the game's mediation types share one network at AppsFlyer: PBMax and PBMaxFloor are
// both reported as ApplovinMax. None, or a value outside the enumeration, gives nullopt, and
// OnAdPaid then reports nothing.
std::optional<sdk::MediationNetwork> AppsFlyerMediationMap(AdsMediationType mediation) {
    switch (mediation) {
        case AdsMediationType::Admob: return sdk::MediationNetwork::GoogleAdMob;
        case AdsMediationType::Max:
        case AdsMediationType::PBMax:
        case AdsMediationType::PBMaxFloor: return sdk::MediationNetwork::ApplovinMax;
        case AdsMediationType::None: break;
    }
    return std::nullopt;
}

// An empty source gives no parameter set at all, so the SDK is not handed an opened_from without a
// value.
std::optional<sdk::AppsFlyerParameters> CrossPromoParameters(const std::string& openFrom) {
    if (openFrom.empty()) {
        return std::nullopt;
    }
    return sdk::AppsFlyerParameters{{ParamCrossPromotionOpenedFrom, openFrom}};
}

}  // namespace

AppsFlyerManager::AppsFlyerManager(IConfigurationManager& configurations, IDebugMenuController& testDevice,
                                   IMediator& mediator, IAtt& att, ads::MediationManager& mediationManager,
                                   GroupAndSampleFilter& filter, IRemoteConfig& remoteConfig)
    : _appsFlyer(sdk::Get<sdk::IAppsFlyer>()),
      _testDevice(testDevice),
      _mediator(mediator),
      _att(att),
      _mediationManager(mediationManager),
      _filter(filter),
      _validator(mediator) {
    // Created before initSDK, which takes the component. Cross-promotion passes the same component
    // again much later, so its object has to survive scene changes.
    SceneObject& object = SceneObject::Create("Apps Flyer Manager");
    object.KeepAcrossScenes();
    _component = object.Add<AppsFlyerComponent>(mediator);

    const auto& configuration = configurations.Get<AppsFlyerConfiguration>();
    _appsFlyer.initSDK(configuration.TrackerId.Reveal(), configuration.AppleId, *_component);
    _appsFlyer.enableTCFDataCollection(true);

    RemoteConfigExtensions::ExecuteAndHook<AppsFlyerManagerRemoteConfig>(
        remoteConfig, *this, AppsFlyerManagerRemoteConfig::RemoteConfigKey,
        [this](const AppsFlyerManagerRemoteConfig& data) { _shouldLogAdRevenue = data.ShouldLogAdRevenue; },
        "AFKM");
}

void AppsFlyerManager::PostInit() {
    // The wait has to be set before startSDK, as it holds back the first report until the player
    // answers the tracking prompt or 60 seconds pass. It is skipped off iOS and when the answer is
    // already there.
    if (Native::IsIos() && !_att.IsAttAnswered()) {
        _appsFlyer.waitForATTUserAuthorizationWithTimeoutInterval(AttTimeoutSeconds);
    }
    // Set before the start, so that the first launch report already carries the id.
    _appsFlyer.setCustomerUserId(Application::Info().DeviceId);
    _appsFlyer.startSDK();
    _appsFlyer.setIsDebug(_testDevice.IsEnabled());
    FollowBus();
    SendLoginOnce();
}

void AppsFlyerManager::FollowBus() {
    _mediator.ReadHistoryAndListen<AnalyticsEvent>(*this, &AppsFlyerManager::OnEventReceived);
    _mediator.ReadHistoryAndListen<CrossPromoStoreEvent>(*this, [this](const CrossPromoStoreEvent& chosen) {
        _appsFlyer.attributeAndOpenStore(chosen.AppID, chosen.Campaign, CrossPromoParameters(chosen.OpenFrom),
                                         *_component);
    });
    _mediator.ReadHistoryAndListen<RecordCrossPromoImpression>(
        *this, [this](const RecordCrossPromoImpression& shown) {
            _appsFlyer.recordCrossPromoteImpression(shown.AppID, shown.Campaign,
                                                    CrossPromoParameters(shown.OpenFrom));
        });
    _mediator.ReadHistoryAndListen<AdPaid>(*this, &AppsFlyerManager::OnAdPaid);
}

/// Links this installation to its identity at Firebase.
Task<> AppsFlyerManager::SendLoginOnce() {
    // The key's presence is what counts, not its value. It is written only after an id was found,
    // so an empty id leaves it unset and the next launch asks again. PostInit does not wait for
    // this coroutine.
    if (DataCache::HasData(OneTimeSendKey)) {
        co_return;
    }
    const Task<FirebaseAnalyticsData> request = _mediator.Request<FirebaseAnalyticsData>();
    const FirebaseAnalyticsData firebase = co_await request;
    if (!firebase.AnalyticsId.empty()) {
        SendEvent("af_login", {{AppsFlyerAppInstanceId, firebase.AnalyticsId}});
        DataCache::SaveInt(OneTimeSendKey, 1);
    }
}

void AppsFlyerManager::OnEventReceived(const AnalyticsEvent& event) {
    // The provider is tested first, so the filter is not consulted here about events meant for
    // others.
    if (!event.IsFor(TargetProviders::AppsFlyer) || _filter.ShouldFilterOut(event)) {
        return;
    }
    OrderedMap<std::string, std::string> parameters;
    for (const QvParameter& parameter : event.Parameters) {
        // The first value of a repeated id wins: score=1 followed by score=2 sends score=1.
        parameters.try_emplace(parameter.Id, parameter.ToString());
    }
    SendEvent(event.EventId, {parameters.begin(), parameters.end()});
}

void AppsFlyerManager::OnAdPaid(const AdPaid& paid) {
    const std::optional<sdk::MediationNetwork> mediation =
        AppsFlyerMediationMap(_mediationManager.MediationType());
    if (!_shouldLogAdRevenue || !mediation) {
        return;
    }
    sdk::AppsFlyerParameters parameters{{"country", Native::CountryCode()},
                                        {"ad_unit", paid.AdUnitId},
                                        {"ad_type", std::string(AdsConstants::TypeToString(paid.AdType))},
                                        {"placement", ""},
                                        {"ecpm_payload", "encrypt"}};
    // The name af_revenue serves only the validator, since logAdRevenue is given no event name.
    // ValidateEvent may erase entries from parameters, so it has to run before the set is handed
    // over.
    if (_validator.ValidateEvent("af_revenue", parameters)) {
        _appsFlyer.logAdRevenue({.MonetizationNetwork = paid.AdapterName,
                                 .Mediation = *mediation,
                                 .Currency = paid.Currency,
                                 .Revenue = FromMicros(paid.MicroDollars)},
                                parameters);
    }
}

// Takes the parameters by value because the validator erases the failing ones in place; the
// caller's own set stays as it was.
void AppsFlyerManager::SendEvent(const std::string& name, sdk::AppsFlyerParameters parameters) {
    if (_validator.ValidateEvent(name, parameters)) {
        _appsFlyer.sendEvent(name, parameters);
    }
}

ModuleDeclaration DeclareAppsFlyerManager() {
    return Module<AppsFlyerManager, IConfigurationManager, IDebugMenuController, IMediator, IAtt,
                  ads::MediationManager, GroupAndSampleFilter, IRemoteConfig>(
               {.LoadType = LoadPhase::AfterSceneLoad,
                .ConfigurationType = &TypeOf<AppsFlyerConfiguration>()})
        .PostInit<IConsent, IAtt>(&AppsFlyerManager::PostInit);
}

}  // namespace zezavedi::analytics
