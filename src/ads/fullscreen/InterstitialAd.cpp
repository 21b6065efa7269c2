/*
 * Guards and shows interstitials. Each Show form that is not stopped by a ban leads to the one
 * taking a probability, which checks the rules, asks the plug-in and begins the request only if it
 * accepts. The ending comes back through the plug-in's events, and the handlers act on them only
 * while _didShowAsInterstitial is set, because RewardedAd can show the same interstitial.
 */
#include "ads/fullscreen/InterstitialAd.h"

#include <cmath>
#include <utility>

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/IMediator.h"
#include "engine/base/Random.h"

namespace zezavedi::ads {
namespace {

/// Above zero, so that a probability of 0 never passes.
constexpr double LowestDraw = 0.001;

}  // namespace

InterstitialAd::InterstitialAd(IMediator& mediator, const ICustomEventLib& customEvents, AdsBlocker& blocker,
                               IAdVisibilityBanManager& banManager)
    : FullscreenAd(AdType::Interstitial, mediator, blocker, banManager,
                   {.OnRefusal = "Error invoking `onCloseOrFail` of interstitial ad",
                    .OnClose = "Error invoking OnAdCloseOrFail of interstitial ad"}),
      _customEvents(customEvents) {}

void InterstitialAd::Initialize(MediationInterstitial& mediationInterstitial, std::string adUnitId,
                                const InterstitialRules& rules) {
    // Only the address is kept, so the unit must outlive this object's use of it.
    _mediationInterstitial = &mediationInterstitial;
    _rules = rules;
    _customInterstitialShowEvents.emplace(rules.InterstitialEvents);
    ReportFrom(mediationInterstitial, std::move(adUnitId));
    mediationInterstitial.OnAdOpening.Add(*this, [this] { HandleOnAdOpening(); });
    mediationInterstitial.OnAdClosed.Add(*this, [this](bool wasAdShown) { HandleOnAdClosed(wasAdShown); });
}

void InterstitialAd::Show(InterstitialShowEvent eventType, Completion onCloseOrFail) {
    if (!IsAdUnitAllowedToBeShown()) {
        Refuse(onCloseOrFail);
        return;
    }
    Show(_rules.GetInterstitialProbability(eventType), std::move(onCloseOrFail));
}

void InterstitialAd::Show(const std::string& eventName, Completion onCloseOrFail) {
    if (const std::optional<float> probability = _rules.GetInterstitialProbability(eventName)) {
        Show(*probability, std::move(onCloseOrFail));
        return;
    }
    const bool isDue =
        _customInterstitialShowEvents && _customInterstitialShowEvents->RegisterEvent(eventName);
    Show(isDue ? 1.0F : 0.0F, std::move(onCloseOrFail));
}

void InterstitialAd::Show(float probability, Completion onCloseOrFail) {
    if (_mediationInterstitial == nullptr || IsBusy() || !IsAllowedToShowInterstitial(probability)) {
        Refuse(onCloseOrFail);
        return;
    }
    // Sent once the rules are passed, so it also goes out for a show that the plug-in then
    // refuses.
    _mediator.Send(DesiredImpression{_type});
    // Set before the plug-in is asked, since an opening reported during the call is ignored
    // without it.
    _didShowAsInterstitial = true;
    if (!TryShow(*_mediationInterstitial)) {
        Refuse(onCloseOrFail);
        return;
    }
    Begin(std::move(onCloseOrFail));
    // Reached only by an accepted show, so a refusal does not restart the wait between
    // interstitials.
    _interstitialLastShowTime = DateTime::Now();
}

bool InterstitialAd::IsLoaded() const {
    return _mediationInterstitial != nullptr && _mediationInterstitial->IsLoaded();
}

bool InterstitialAd::IsAllowedToShowInterstitial(float probability) const {
    // The draw runs from 0.001 to 1: a fraction of 0.5 gives 0.5005, which a probability of 0.6
    // passes and 0.5 does not. A probability of 1 passes whatever is drawn.
    return probability >= std::lerp(LowestDraw, 1.0, Random::Shared().Fraction()) &&
           _customEvents.TotalStartGame() >= _rules.MinGamesStartedSinceInstall &&
           _customEvents.NumDaysSinceInstallation() >= _rules.MinDaysSinceInstall &&
           _customEvents.NumSessionsPlayedSinceInstallation() >= _rules.MinAppLaunchesSinceInstall &&
           (DateTime::Now() - _interstitialLastShowTime).TotalSeconds() >=
               _rules.MinSecondsBetweenInterstitials;
}

void InterstitialAd::HandleOnAdOpening() {
    if (_didShowAsInterstitial) {
        AnnounceOpening();
    }
}

void InterstitialAd::HandleOnAdClosed(bool wasAdShown) {
    // Cleared before Close, as the completion may show the next interstitial and set the flag
    // anew.
    if (std::exchange(_didShowAsInterstitial, false)) {
        Close({.WasShown = wasAdShown});
        _mediator.Send(AdClosed{_type});
    }
}

}  // namespace zezavedi::ads
