// The base of the ads that cover the game. It holds the request in progress, and sees that each request ends
// exactly once, whatever the plug-in reports and in whichever order.
#pragma once

#include <functional>
#include <string_view>

#include "ads/units/AdUnit.h"

namespace zezavedi::ads {

class AdsBlocker;
class MediationFullscreenUnit;

struct FullscreenResult {
    bool WasShown = false;
    bool WasRewarded = false;
};

class FullscreenAd : public AdUnit {
public:
    /// Never empty. What it throws is logged.
    using Completion = std::function<void(FullscreenResult result)>;

protected:
    /// How the log begins when a completion throws.
    struct ErrorTexts {
        std::string_view OnRefusal;
        std::string_view OnClose;
    };

    FullscreenAd(AdType type, IMediator& mediator, AdsBlocker& blocker, IAdVisibilityBanManager& banManager,
                 ErrorTexts errorTexts)
        : AdUnit(type, mediator, banManager), _blocker(blocker), _errorTexts(errorTexts) {}

    /// Whether a request of either unit is in progress. Another would take its blocker, and so its way out.
    bool IsBusy() const;
    /// A plug-in that throws has refused.
    static bool TryShow(MediationFullscreenUnit& wrapper);

    void Refuse(const Completion& completion) const;
    /// Puts up the blocker, a tap on which ends the request as not shown.
    void Begin(Completion completion, std::function<void()> onGivenUp = {});
    void AnnounceOpening();
    /// Ends the request, unless a tap has done so already. False if its completion threw.
    bool Close(FullscreenResult result);

private:
    bool Complete(FullscreenResult result);

    AdsBlocker& _blocker;
    const ErrorTexts _errorTexts;
    Completion _pending;
};

}  // namespace zezavedi::ads
