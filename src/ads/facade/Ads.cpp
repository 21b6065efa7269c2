/*
 * Connects the game-facing ad calls to the mediation plug-in. The constructor builds the units and
 * subscribes to messages; `PostInit` then reads the remote settings, derives the runtime rules,
 * starts the client and hands each unit its plug-in object and id. After that, show calls go
 * straight to a unit, and fullscreen results come back through small adapters that turn them into
 * the caller's state type. Consent answers, sound changes and closed ads arrive as events and are
 * passed on to the plug-in or the audio settings.
 */
#include "ads/facade/Ads.h"

#include "ads/Modules.h"
#include "ads/config/AdsDataUtils.h"
#include "ads/stats/AdsStats.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/privacy/ConsentUtilities.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IConsent.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "core/util/text/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "native/device/Native.h"

namespace zezavedi::ads {
namespace {

// Used both as the custom key and as the user property, so the two reports carry the same name.
constexpr std::string_view MediationProperty = "mediation_cat";

InterstitialAdState InterstitialStateOf(FullscreenResult result) {
    return result.WasShown ? InterstitialAdState::Shown : InterstitialAdState::NotShown;
}

// `WasShown` is tested first, so an ad that was not shown is never reported as cancelled.
// `Cancelled` means that it was shown but gave no reward.
RewardedAdState RewardedStateOf(FullscreenResult result) {
    if (!result.WasShown) {
        return RewardedAdState::NotShown;
    }
    return result.WasRewarded ? RewardedAdState::Rewarded : RewardedAdState::Cancelled;
}

// The first test asks whether a position was given, not whether it is true. No value leaves the
// position to the unit's plain `Show`, true means top and false means bottom.
template <class Unit>
bool ShowAt(Unit& unit, std::optional<bool> showOnTop) {
    if (!showOnTop) {
        return unit.Show();
    }
    return *showOnTop ? unit.ShowOnTop() : unit.ShowOnBottom();
}

// Wraps a caller's callback as the completion that the fullscreen units take. An empty callback is
// allowed and skipped, since calling an empty `std::function` would throw.
template <class State>
FullscreenAd::Completion Reporting(State (*stateOf)(FullscreenResult), std::function<void(State)> callback) {
    return [stateOf, callback = std::move(callback)](FullscreenResult result) {
        if (callback) {
            callback(stateOf(result));
        }
    };
}

}  // namespace

// The listed types follow the order of the constructor's parameters. `PostInit` takes no
// arguments, yet its step names modules too, among them `IAtt`, which the constructor does not ask
// for.
ModuleDeclaration DeclareAds() {
    return Module<Ads, IConfigurationManager, IDebugMenuController, ICustomEventLib, IMediator, IRemoteConfig,
                  IConsent, MediationManager, AdsStats, IAdVisibilityBanManager>(
               {.ConfigurationType = &TypeOf<AdsConfiguration>()})
        .Provides<IAds>()
        .PostInit<IRemoteConfig, IAtt, IConsent, MediationManager>(&Ads::PostInit);
}

Ads::Ads(const IConfigurationManager& configurations, IDebugMenuController& /*testDevice*/,
         const ICustomEventLib& customEvents, IMediator& mediator, const IRemoteConfig& remoteConfig,
         IConsent& consent, MediationManager& mediation, AdsStats& /*stats*/,
         IAdVisibilityBanManager& banManager)
    : _consent(consent),
      _mediator(mediator),
      _remoteConfig(remoteConfig),
      _mediation(mediation),
      _adsConfiguration(configurations.Get<AdsConfiguration>()),
      _blocker(_adsConfiguration),
      _footer(mediator, banManager),
      _interstitial(mediator, customEvents, _blocker, banManager),
      _mrec(mediator, banManager),
      _rewarded(mediator, _blocker, banManager) {
    mediator.Listen<AdClosed>(*this, [this](const AdClosed& closed) {
        // Only fullscreen formats lead to an audio reset; closing a footer or an MRec leaves the
        // sound alone.
        if (closed.AdType == AdType::Interstitial || closed.AdType == AdType::Rewarded) {
            ResetAudioSettings();
        }
    });
    // What the plug-in throws must not reach the sender, which has yet to store the setting.
    mediator.Listen<SoundStateChanged>(*this, [this](const SoundStateChanged& sound) {
        Guarded([&] { _mediation.SetAudioMuted(!sound.IsOn); });
    });
}

// The order matters. The remote data must be read first, because both the runtime rules and
// `Permissions` are computed from it. The consent handlers are attached before the client starts,
// so they are in place for an answer that arrives from then on. The units get their plug-in
// objects only after `InitializeClient`.
void Ads::PostInit() {
    _remoteData = AdsDataUtils::ReadRemoteData(_remoteConfig);
    _adsRuntimeData = AdsDataUtils::CreateModuleData(_adsConfiguration, _remoteData);
    FollowConsent();
    _mediation.InitializeClient(Permissions());
    InitializeAds(*_adsRuntimeData);
    ReportMediation();
}

Task<> Ads::ReinitializeAdsAsync() {
    // Computed once, so the plug-in and the listeners of the event receive the same permissions.
    const AdsPermissions permissions = Permissions();
    _mediation.UpdateAllowedAdTypes(permissions);
    // Before `PostInit` there are no rules, and the footer is then left as it is.
    if (_adsRuntimeData && _adsRuntimeData->ShowFooterOnInitialize) {
        _footer.Show();
    }
    _onAdsReinitialized.Raise(permissions);
    co_return;
}

// Worked out anew on each call from the configuration, the remote data and the mediation type.
// Until `PostInit` has run, the remote data is still in its default state.
AdsPermissions Ads::Permissions() const {
    return AdsPermissions::Create(AdsDataUtils::AdUnitIds(_adsConfiguration, _remoteData, MediationType()));
}

bool Ads::ShowFooter(std::optional<bool> showOnTop) {
    return ShowAt(_footer, showOnTop);
}

bool Ads::ShowMrec(std::optional<bool> showOnTop) {
    return ShowAt(_mrec, showOnTop);
}

bool Ads::ShowMrec(const SceneObject& transform, bool isCanvasOverlay) {
    return _mrec.Show(transform, isCanvasOverlay);
}

bool Ads::ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) {
    return _mrec.Show(x, y, shouldTransposePivotToTopLeft);
}

void Ads::ShowInterstitial(InterstitialShowEvent showEvent, InterstitialCallback onAfterInterstitial) {
    _interstitial.Show(showEvent, Reporting(InterstitialStateOf, std::move(onAfterInterstitial)));
}

void Ads::ShowInterstitial(std::string_view probabilityName, InterstitialCallback onAfterInterstitial) {
    _interstitial.Show(std::string(probabilityName),
                       Reporting(InterstitialStateOf, std::move(onAfterInterstitial)));
}

void Ads::ShowInterstitial(float probability, InterstitialCallback onAfterInterstitial) {
    _interstitial.Show(probability, Reporting(InterstitialStateOf, std::move(onAfterInterstitial)));
}

void Ads::ShowRewarded(RewardedCallback onAfterRewarded) {
    _rewarded.ShowRewarded(Reporting(RewardedStateOf, std::move(onAfterRewarded)));
}

void Ads::FollowConsent() {
    IWithdrawableConsentProvider* const provider = _consent.Ads();
    if (provider == nullptr) {
        return;
    }
    const auto tellPlugin = [this](bool isConsentGiven) {
        // The country is looked up when an answer arrives, not when the handler is attached.
        const bool isOptInUser = ConsentUtilities::IsOptInUser(Native::CountryCode());
        // Those who listen after us must hear of the answer whatever the plug-in does.
        Guarded([&] { _mediation.UpdateConsentStatus(isOptInUser, isConsentGiven); });
    };
    // A withdrawal can only mean no consent, so false is passed without asking the provider.
    provider->OnConsentWithdrawn().Add(*this, [tellPlugin] { tellPlugin(false); });
    // The consent form raises this one for any answer, a refusal too.
    provider->OnConsentGiven().Add(*this, [tellPlugin, provider] { tellPlugin(provider->IsConsentGiven()); });
}

// Hands over the plug-in objects together with the ids that the mediation reports. Only the
// interstitial takes the whole set of rules; the footer needs a single flag from it.
void Ads::InitializeAds(const AdsRuntimeData& rules) {
    _footer.Initialize(_mediation.Banner(), FooterAdUnitId(), rules.ShowFooterOnInitialize);
    _interstitial.Initialize(_mediation.Interstitial(), InterstitialAdUnitId(), rules);
    _mrec.Initialize(_mediation.Mrec(), MrecAdUnitId());
    _rewarded.Initialize(_mediation.Rewarded(), RewardedAdUnitId());
    // Comes after the rewarded unit's own initialization. The two fullscreen units then share one
    // plug-in interstitial.
    if (rules.EnableInterstitialAsRewarded) {
        _rewarded.EnableUseInterstitialAsReward(_mediation.Interstitial());
    }
}

void Ads::ReportMediation() {
    const std::string name(MediationProperty);
    // Lower-cased before sending, so a type named "PBMaxFloor" is reported as "pbmaxfloor".
    const std::string mediation = ToLower(EnumName(MediationType()));
    _mediator.Send(CustomKey{.Key = name, .Value = mediation});
    _mediator.Send(UserProperty{.Name = name, .Value = mediation});
}

void Ads::ResetAudioSettings() {
    if (!_adsConfiguration.ResetAudioSettingsAfterFullScreenAds) {
        return;
    }
    // The master settings are saved before the reset and put back after it, so the player's volume
    // and pause state survive. The message goes out last, when listeners can already rely on the
    // restored values.
    const Audio::Master master = Audio::GetMaster();
    Audio::Reset();
    Audio::SetMaster(master);
    _mediator.Send(AudioSettingsReset{.Volume = master.Volume, .Pause = master.IsPaused});
}

}  // namespace zezavedi::ads
