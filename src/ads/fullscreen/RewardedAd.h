// Shows the rewarded ad, or in its place an interstitial that pays better, and tells whether to reward.
#pragma once

#include "ads/fullscreen/FullscreenAd.h"

namespace zezavedi::ads {

class MediationInterstitial;
class MediationRewarded;

class RewardedAd final : public FullscreenAd {
public:
    RewardedAd(IMediator& mediator, AdsBlocker& blocker, IAdVisibilityBanManager& banManager);

    void Initialize(MediationRewarded& mediationRewarded, std::string adUnitId);
    void EnableUseInterstitialAsReward(MediationInterstitial& mediationInterstitial);

    /// While the unit has neither ad, nothing will end the request: the player taps the blocker away.
    void ShowRewarded(Completion onAfterRewarded);

    /// The substitute answers only where there is no rewarded ad at all.
    bool IsLoaded() const;

private:
    /// False if the plug-in refused.
    bool ShowBestPayingAd();
    void HandleOnAdClosed(bool wasAdShown);
    void HandleInterstitialAsRewardedClosed(bool wasAdShown);

    MediationRewarded* _mediationRewarded = nullptr;
    MediationInterstitial* _mediationInterstitial = nullptr;
    bool _mustRewardUser = false;
    /// Cleared on every way out of a request, or the next ordinary interstitial would pay a reward.
    bool _didShowInterstitialAsRewarded = false;
};

}  // namespace zezavedi::ads
