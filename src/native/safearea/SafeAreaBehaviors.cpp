/*
 * Works out how many pixels to keep clear at the top and bottom, from the notches and the last
 * footer messages, and leaves applying them to the subclass: one re-anchors the rectangle, the
 * other shifts it. Nothing here subscribes to changes, so a footer or rotation that comes later
 * counts only at the next CompensateForNotches. Notches at the sides do not move the content.
 */
#include "native/safearea/SafeAreaBehaviors.h"

#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "core/util/scene/ScreenExtensions.h"
#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "native/safearea/DeviceNotchUtility.h"

namespace zezavedi {

AQvRectSafeAreaBehavior::AQvRectSafeAreaBehavior(const IMediator& mediator, Canvas& canvas,
                                                 SceneObject& content, SafeAreaCompensation compensateFor)
    : _mediator(mediator), _canvas(canvas), _content(content), _compensateFor(compensateFor) {}

bool AQvRectSafeAreaBehavior::IsFullScreen(const SceneObject& rectTransform) {
    // Anchors are floats, so they are compared with a small tolerance. Offsets are not looked at:
    // a rectangle with margins but corner anchors also passes.
    constexpr float Tolerance = 1e-5F;
    return glm::distance(rectTransform.AnchorMin(), Anchor::BottomLeft) < Tolerance &&
           glm::distance(rectTransform.AnchorMax(), Anchor::TopRight) < Tolerance;
}

void AQvRectSafeAreaBehavior::CompensateForNotches() const {
    // The footer takes room even on a screen without notches, so only its absence allows the early
    // exit.
    if (!DeviceNotchUtility::HasNotch() && !_compensateFor.Footer) {
        return;
    }
    float top = _compensateFor.TopNotch ? DeviceNotchUtility::TopNotchHeight() : 0;
    float bottom = _compensateFor.BottomNotch ? DeviceNotchUtility::BottomNotchHeight() : 0;
    if (_compensateFor.Footer) {
        const auto height =
            _mediator.TryGetLastMessage<FooterHeightChanged>().value_or(FooterHeightChanged());
        // The footer's height is added to the notch on its side: a bottom notch of 60 and a bottom
        // footer of 150 give 210. Before any message has been sent, the default message decides
        // the side.
        const auto toggle = _mediator.TryGetLastMessage<FooterToggled>().value_or(FooterToggled());
        (toggle.Position == FooterPosition::Top ? top : bottom) += static_cast<float>(height.NewHeight);
    }
    AdjustContent(*_canvas, *_content, top, bottom);
}

void QvFullscreenRectSafeAreaBehavior::AdjustContent(const Canvas& /*canvas*/, SceneObject& content,
                                                     float topOffset, float bottomOffset) const {
    const float height = Screen::Size().y;
    // Without offsets the edges lie exactly on the anchors, so the anchors alone decide the
    // result, whatever the rectangle had before.
    content.SetOffsets({}, {});
    // Anchors are fractions of the parent. With height 2400, top 120 and bottom 240 they run from
    // 0.1 to 0.95.
    content.SetAnchors({0, bottomOffset / height}, {1, 1 - topOffset / height});
}

void QvRectSafeAreaBehavior::AdjustContent(const Canvas& canvas, SceneObject& content, float topOffset,
                                           float bottomOffset) const {
    if (topOffset > 0 && bottomOffset > 0) {
        Log::Error(
            "You're trying to adjust a non-fullscreen modal to both a top and bottom safe area. This is not "
            "supported. Only the top will be adjusted.");
    }
    // Negative moves down, and the top has priority: top 100 with bottom 60 gives -100, bottom 60
    // alone gives 60.
    const int pixels = static_cast<int>(topOffset > 0 ? -topOffset : bottomOffset);
    // Anchored positions are in the canvas's units, which differ from screen pixels when the
    // canvas is scaled, hence the conversion.
    content.SetAnchoredPosition(content.AnchoredPosition() +
                                Vec2(0, RectTransformExtensions::TranslatePixelsToRectUnits(
                                            canvas.Object(), pixels, Screen::Size().y)));
}

}  // namespace zezavedi
