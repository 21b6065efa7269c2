// Where the phone draws over the game. Main thread only.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::device {

/// From the bottom up; all lie above anything that the game draws.
enum class OverlayLayer { Banners, FullScreen, Dialogs, SystemBars };

/// A new object that fills the screen, lies over the earlier ones of its layer and survives scene loads. Its
/// unit is the density-independent pixel. Keep a `Ref`, and destroy it when it is no longer wanted.
SceneObject& NewOverlay(std::string name, OverlayLayer layer);

/// The same, but it takes all touches, typing and the back key for as long as it is active.
SceneObject& NewModalOverlay(std::string name, OverlayLayer layer, Color backdrop, Action onBack = {});

float PixelsToDp(float pixels);

}  // namespace zezavedi::device
