// What the buttons of the hands and of the boneyard have in common.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

/// The full size of a tile's button, and the gap between two in a row.
inline constexpr Vec2 TileButtonSize{60, 120};
inline constexpr float TileButtonGap = 3;

/// Puts a dragged button under the pointer, but never below the row of the human's tiles.
void FollowMouse(SceneObject& button, Vec2 pointer, const SceneObject& row);

}  // namespace zezavedi::game
