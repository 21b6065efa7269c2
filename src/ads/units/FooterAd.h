// The banner at an edge of the screen. What is asked of it before it is initialized is carried out then.
#pragma once

#include "ads/units/AVisibilityControl.h"

namespace zezavedi::ads {

class MediationBanner;

class FooterAd final : public AVisibilityControl {
public:
    FooterAd(IMediator& mediator, IAdVisibilityBanManager& banManager)
        : AVisibilityControl(AdType::Footer, mediator, banManager) {}

    /// `showOnInitialize` counts only if nobody has asked to show or hide it yet.
    void Initialize(MediationBanner& mediationBanner, std::string adUnitId, bool showOnInitialize);

    /// These answer whether the call made it visible.
    bool Show();
    bool ShowOnTop() { return ShowOnEdge(true); }
    bool ShowOnBottom() { return ShowOnEdge(false); }
    void Hide();

    bool IsOnTop() const { return _isOnTop; }
    /// Zero until the first ad has loaded.
    Vec2 SizeInDp() const;

private:
    bool ShowOnEdge(bool onTop);
    bool SetVisibility(bool isVisible) override;

    bool _isOnTop = false;
};

}  // namespace zezavedi::ads
