/*
 * Places the strip anew for each FooterHeightChanged, turning the pixels of the footer and the
 * notch into canvas units.
 */
#include "ads/height/BannerHeightUiAutoAdjuster.h"

#include "contracts/Services.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "native/safearea/DeviceNotchUtility.h"

namespace zezavedi::ads {

BannerHeightUiAutoAdjuster::BannerHeightUiAutoAdjuster(SceneObject& rectTransform, Canvas& parentCanvas)
    : _rectTransform(rectTransform), _parentCanvas(parentCanvas) {}

void BannerHeightUiAutoAdjuster::OnStart() {
    Services::Mediator()->InvokeAndListen<FooterHeightChanged>(
        *this, [this](const FooterHeightChanged& footer) {
            SceneObject& strip = *_rectTransform;
            const float pixelsPerUnit = _parentCanvas->ScaleFactor();
            const float x = strip.AnchoredPosition().x;
            // With the pivot at the bottom, the strip grows upward and the position set last is
            // its lower edge.
            strip.SetPivot(Anchor::Bottom);
            // At a scale of 2.5, 150 pixels make 60 units.
            strip.SetSizeDelta({0, static_cast<float>(footer.NewHeight) / pixelsPerUnit});
            strip.SetAnchoredPosition({x, DeviceNotchUtility::BottomNotchHeight() / pixelsPerUnit});
        });
}

}  // namespace zezavedi::ads
