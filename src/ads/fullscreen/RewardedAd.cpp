/*
 * Runs rewarded requests on one of two ads and turns the closing into a result. ShowRewarded lets
 * ShowBestPayingAd pick and show the ad, then begins the request; both ads' closings meet in
 * HandleOnAdClosed, which passes on _mustRewardUser as the reward. The interstitial is shared with
 * InterstitialAd, so _didShowInterstitialAsRewarded tells whether its closing belongs here.
 */
#include "ads/fullscreen/RewardedAd.h"

#include <utility>

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "core/bus/IMediator.h"

namespace zezavedi::ads {

RewardedAd::RewardedAd(IMediator& mediator, AdsBlocker& blocker, IAdVisibilityBanManager& banManager)
    : FullscreenAd(AdType::Rewarded, mediator, blocker, banManager,
                   {.OnRefusal = "Error invoking `onAfterRewarded` of rewarded ad",
                    .OnClose = "Error invoking OnAdCloseOrFail of Rewarded ad"}) {}

void RewardedAd::Initialize(MediationRewarded& mediationRewarded, std::string adUnitId) {
    _mediationRewarded = &mediationRewarded;
    ReportFrom(mediationRewarded, std::move(adUnitId));
    mediationRewarded.OnAdOpening.Add(*this, [this] { AnnounceOpening(); });
    mediationRewarded.OnAdClosed.Add(*this, [this](bool wasAdShown) { HandleOnAdClosed(wasAdShown); });
    mediationRewarded.OnUserEarnedReward.Add(*this, [this] { _mustRewardUser = true; });
}

void RewardedAd::EnableUseInterstitialAsReward(MediationInterstitial& mediationInterstitial) {
    _mediationInterstitial = &mediationInterstitial;
    mediationInterstitial.OnAdClosed.Add(
        *this, [this](bool wasAdShown) { HandleInterstitialAsRewardedClosed(wasAdShown); });
    mediationInterstitial.OnAdLoaded.Add(*this, [this] {
        if (_mediationRewarded != nullptr && !_mediationRewarded->IsLoaded()) {
            SendLoaded(*_mediationInterstitial);
        }
    });
}

void RewardedAd::ShowRewarded(Completion onAfterRewarded) {
    // ShowBestPayingAd stands last because it puts the ad on screen, which must not happen for a
    // request already refused.
    if (IsBusy() || !IsAdUnitAllowedToBeShown() || !ShowBestPayingAd()) {
        Refuse(onAfterRewarded);
        return;
    }
    // A reward reported after the last closing must not be paid for this request.
    _mustRewardUser = false;
    Begin(std::move(onAfterRewarded), [this] { _didShowInterstitialAsRewarded = false; });
    _mediator.Send(DesiredImpression{_type});
}

bool RewardedAd::IsLoaded() const {
    if (_mediationRewarded != nullptr) {
        return _mediationRewarded->IsLoaded();
    }
    return _mediationInterstitial != nullptr && _mediationInterstitial->IsLoaded();
}

bool RewardedAd::ShowBestPayingAd() {
    // The interstitial must pay strictly more: 0.02 against 0.01 picks it, equal amounts pick the
    // rewarded ad. If the plug-in refuses the interstitial, the rewarded ad is not tried.
    if (_mediationInterstitial != nullptr &&
        _mediationInterstitial->ExpectedImpressionRevenue() > ExpectedImpressionRevenue()) {
        _didShowInterstitialAsRewarded = TryShow(*_mediationInterstitial);
        return _didShowInterstitialAsRewarded;
    }
    return _mediationRewarded == nullptr || TryShow(*_mediationRewarded);
}

void RewardedAd::HandleOnAdClosed(bool wasAdShown) {
    const bool wasRewarded = std::exchange(_mustRewardUser, false);
    // A completion that throws holds back RewardedAdClosed, but AdClosed goes out either way.
    if (Close({.WasShown = wasAdShown, .WasRewarded = wasRewarded})) {
        _mediator.Send(RewardedAdClosed{wasRewarded});
    }
    _mediator.Send(AdClosed{_type});
}

void RewardedAd::HandleInterstitialAsRewardedClosed(bool wasAdShown) {
    if (std::exchange(_didShowInterstitialAsRewarded, false)) {
        // No earned reward is listened for on the interstitial, so having been shown counts as
        // earning it.
        _mustRewardUser = wasAdShown;
        HandleOnAdClosed(wasAdShown);
    }
}

}  // namespace zezavedi::ads
