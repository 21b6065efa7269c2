// The placeholders that the mediation plug-in draws in the place of ads. Nothing in them moves, so a shown
// one causes no redraw. Main thread only.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::device {

/// Each returns its overlay, in which the ad is the object "TestAd". These two swallow the taps on their
/// area, which is in pixels of the screen.
SceneObject& OpenTestBanner(const Rect& area);
SceneObject& OpenTestRectangle(const Rect& area);

/// These close themselves and then call back, once. The back key closes, or skips.
SceneObject& OpenTestInterstitial(const Action& onClosed);
SceneObject& OpenTestRewarded(const Action& onFinished, const Action& onSkipped);

}  // namespace zezavedi::device
