// Decides whether an interstitial may be shown now, and carries it through to its end.
#pragma once

#include <optional>

#include "ads/config/AdsRuntimeData.h"
#include "ads/fullscreen/CustomInterstitialShowEvents.h"
#include "ads/fullscreen/FullscreenAd.h"
#include "core/util/time/DateTime.h"

namespace zezavedi {
class ICustomEventLib;
}

namespace zezavedi::ads {

class MediationInterstitial;

/// Until it is initialized it refuses every request.
class InterstitialAd final : public FullscreenAd {
public:
    InterstitialAd(IMediator& mediator, const ICustomEventLib& customEvents, AdsBlocker& blocker,
                   IAdVisibilityBanManager& banManager);

    void Initialize(MediationInterstitial& mediationInterstitial, std::string adUnitId,
                    const InterstitialRules& rules);

    /// Only this form obeys the bans on interstitials.
    void Show(InterstitialShowEvent eventType, Completion onCloseOrFail);
    /// By the event's probability if it has one, or else by its count, which moves even if the ad is refused.
    void Show(const std::string& eventName, Completion onCloseOrFail);
    void Show(float probability, Completion onCloseOrFail);

    bool IsLoaded() const;

private:
    bool IsAllowedToShowInterstitial(float probability) const;
    void HandleOnAdOpening();
    void HandleOnAdClosed(bool wasAdShown);

    const ICustomEventLib& _customEvents;
    MediationInterstitial* _mediationInterstitial = nullptr;
    InterstitialRules _rules;
    std::optional<CustomInterstitialShowEvents> _customInterstitialShowEvents;
    DateTime _interstitialLastShowTime;
    /// The plug-in's interstitial may also be the rewarded unit's substitute, whose events are not this
    /// one's.
    bool _didShowAsInterstitial = false;
};

}  // namespace zezavedi::ads
