/*
 * Runs the panel slides through one tween helper, which the public functions steer by axis and
 * sign, and works out resting places outside a container.
 */
#include "shell/helpers/UiAnimation.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Axis.h"

namespace zezavedi::game::UiAnimation {
namespace {

constexpr float SlideSeconds = 0.5F;

/// The panel is shown at 0, and travels its own length in the direction of `sign`.
void Slide(SceneObject& panel, Axis axis, bool appear, float sign, Action onComplete) {
    // A slide still under way would go on setting the same position, so it is cancelled first.
    Tweens::Cancel(panel);
    const float length = panel.Size()[axis];
    // For a panel 300 high, appearing runs from -300 to 0 with sign 1, and hiding runs from 0 to
    // -300 with sign -1.
    const float start = appear ? -length : 0;
    const auto step = [&panel, axis, sign, start](float travelled) {
        Vec2 position = panel.AnchoredPosition();
        position[axis] = sign * (start + travelled);
        panel.SetAnchoredPosition(position);
    };
    // Puts the panel at its start at once, before the tween's first step.
    step(0);
    Tweens::Value(panel, 0, length, SlideSeconds, step)
        .Unscaled()
        .Eased(appear ? Ease::OutCubic : Ease::OutQuart)
        .Then(std::move(onComplete));
}

}  // namespace

void AnimateVerticalPanel(SceneObject& panel, bool appear, Action onComplete) {
    Slide(panel, AxisY, appear, appear ? 1 : -1, std::move(onComplete));
}

void AnimateHorizontalPanel(SceneObject& panel, bool appear, Action onComplete) {
    AnimateHorizontalPanel(panel, appear, appear ? -1 : 1, std::move(onComplete));
}

void AnimateHorizontalPanel(SceneObject& panel, bool appear, int side, Action onComplete) {
    Slide(panel, AxisX, appear, side < 0 ? 1 : -1, std::move(onComplete));
}

float GetPanelHiddenBottomPositionY(const Transform& container, const Transform& panel) {
    // This holds when the panel's anchor sits at the same fraction of the container as its pivot.
    // With heights 1000 and 400 and pivot 0.5 the result is -(500 + 200) = -700.
    const float pivot = panel.Pivot().y;
    return -(container.Size().y * pivot + panel.Size().y * (1 - pivot));
}

float GetPanelHiddenTopPositionY(const Transform& container, const Transform& panel) {
    const float pivot = panel.Pivot().y;
    return container.Size().y * (1 - pivot) + panel.Size().y * pivot;
}

}  // namespace zezavedi::game::UiAnimation
