/*
 * Places and shows the medium rectangle, and keeps the footer banned meanwhile. The variants of
 * `Show` set a position and then meet in the one without arguments, which puts the ban on the
 * footer and announces the opening. Before initialization the wish and the position are only
 * stored, and `Initialize` replays them through the same methods.
 */
#include "ads/units/MrecAd.h"

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "core/bus/IMediator.h"
#include "core/util/text/Numbers.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::ads {

void MrecAd::Initialize(MediationMrec& mediationMrec, std::string adUnitId) {
    // Must be set before the replay below: while it is null, `Show` with a point only stores the
    // point again.
    _mediationMrec = &mediationMrec;
    mediationMrec.OnPaidEvent.Add(
        *this, [](std::int64_t value, const std::string& currency, const std::string& adapter) {
            Log::Info("[QVAds] MREC: PAID {0} {1} from network: {2}", currency, value, adapter);
        });
    Attach(mediationMrec, std::move(adUnitId));
    Measure();

    if (!_unitWantsToBeShown.value_or(false)) {
        return;
    }
    if (const std::optional<Point> point = _pointBeforeInitializing) {
        Show(point->X, point->Y, point->IsCentre);
    } else if (_isTopBeforeInitializing) {
        ShowOnEdge(*_isTopBeforeInitializing);
    } else {
        Show();
    }
}

bool MrecAd::Show() {
    _unitWantsToBeShown = true;
    // `SetVisibility` is false for an ad that is visible already or not attached, so repeated
    // calls neither ban the footer again nor announce another opening.
    if (!IsAdUnitAllowedToBeShown() || !SetVisibility(true)) {
        return false;
    }
    _banManager.AddBan(AdType::Footer, VisibilityBanExtensions::MrecVisibleBan());
    _mediator.Send(AdOpened{_type});
    return true;
}

bool MrecAd::ShowOnEdge(bool onTop) {
    _isTopBeforeInitializing = onTop;
    PutOnEdge(onTop);
    return Show();
}

bool MrecAd::Show(const SceneObject& placeholder, bool isCanvasOverlay) {
    Vec2 point = placeholder.Position();
    // On an overlay canvas, or without a main camera, the placeholder's position is used as screen
    // pixels unchanged.
    if (const Camera* camera = Camera::Main(); camera != nullptr && !isCanvasOverlay) {
        point = camera->WorldToScreen(point);
    }
    return Show(static_cast<int>(point.x), static_cast<int>(point.y), true);
}

bool MrecAd::Show(Vec2 offset, bool pivotOnTopLeft) {
    return Show(RoundHalfEven(offset.x), RoundHalfEven(offset.y), pivotOnTopLeft);
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft) {
    // With a screen 1920 pixels high, a `y` of 300 from the bottom is passed on as 1620.
    if (_mediationMrec != nullptr) {
        // The plug-in counts from the top.
        Guarded([&] { _mediationMrec->SetPosition(x, Screen::Height() - y, shouldTransposePivotToTopLeft); });
    } else {
        _pointBeforeInitializing = Point{x, y, shouldTransposePivotToTopLeft};
    }
    return Show();
}

void MrecAd::Hide() {
    _unitWantsToBeShown = false;
    SetVisibility(false);
    // Also when a ban has hidden the ad already, or the footer would never come back.
    _banManager.RemoveBan(AdType::Footer, VisibilityBanExtensions::MrecVisibleBan());
}

}  // namespace zezavedi::ads
