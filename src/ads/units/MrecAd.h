// The medium rectangle, which pushes the footer off the screen. What is asked of it before it is initialized
// is carried out then.
#pragma once

#include "ads/units/AVisibilityControl.h"

namespace zezavedi {
class SceneObject;
}

namespace zezavedi::ads {

class MediationMrec;

class MrecAd final : public AVisibilityControl {
public:
    MrecAd(IMediator& mediator, IAdVisibilityBanManager& banManager)
        : AVisibilityControl(AdType::Mrec, mediator, banManager) {}

    void Initialize(MediationMrec& mediationMrec, std::string adUnitId);

    /// These answer whether the call made it visible.
    bool Show();
    bool ShowOnTop() { return ShowOnEdge(true); }
    bool ShowOnBottom() { return ShowOnEdge(false); }
    bool Show(const SceneObject& placeholder, bool isCanvasOverlay);
    /// The point is in pixels from the bottom left of the screen. With the flag it is the ad's centre, and
    /// without it the ad's top left corner.
    bool Show(Vec2 offset, bool pivotOnTopLeft);
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    void Hide();

private:
    struct Point {
        int X = 0;
        int Y = 0;
        bool IsCentre = false;
    };

    bool ShowOnEdge(bool onTop);

    MediationMrec* _mediationMrec = nullptr;
    std::optional<bool> _isTopBeforeInitializing;
    std::optional<Point> _pointBeforeInitializing;
};

}  // namespace zezavedi::ads
