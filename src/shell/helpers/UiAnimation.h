// Slides a panel by its own height or width, in half a second of unscaled time.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game::UiAnimation {

/// It rises from below, and sinks there again.
void AnimateVerticalPanel(SceneObject& panel, bool appear, Action onComplete = {});
/// It comes from the left, and leaves to the left.
void AnimateHorizontalPanel(SceneObject& panel, bool appear, Action onComplete = {});
/// With a positive side it moves leftwards, and with a negative one rightwards.
void AnimateHorizontalPanel(SceneObject& panel, bool appear, int side, Action onComplete = {});

/// The anchored y at which the panel lies just below its container, and just above it.
float GetPanelHiddenBottomPositionY(const Transform& container, const Transform& panel);
float GetPanelHiddenTopPositionY(const Transform& container, const Transform& panel);

}  // namespace zezavedi::game::UiAnimation
