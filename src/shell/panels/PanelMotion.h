// The two ways in which a panel comes and goes. `view` is the part of `panel` that moves; whatever it was
// doing stops.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

inline constexpr float PanelSeconds = 0.2F;
/// Where a sliding panel rests: off the screen to the right.
inline constexpr Vec2 SlideRestPosition{1000, 0};

void ScaleIn(SceneObject& panel, SceneObject& view, Action onShown = {});
/// Deactivates the panel and then calls back; with no time to take, inside the call.
void ScaleOut(SceneObject& panel, SceneObject& view, Action onHidden = {}, float seconds = PanelSeconds);

void SlideIn(SceneObject& panel, SceneObject& view);
void SlideOut(SceneObject& panel, SceneObject& view, float seconds = 2 * PanelSeconds);

/// Adds a backdrop that darkens as the view arrives and clears as it leaves, and then the view itself. Such a
/// panel takes no input while it leaves.
SceneObject& AddViewOverBackdrop(SceneObject& panel);

/// Sets whether taps on the table are ignored. Outside the game scene it does nothing.
void BlockTable(bool blocked);

}  // namespace zezavedi::game
