// What the buttons of the hands and of the boneyard have in common.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

/// The full size of a tile's button, and the gap between two in a row.
inline constexpr Vec2 TileButtonSize{60, 120};
inline constexpr float TileButtonGap = 3;

/// A tile's picture, over the side and the shadow that give it depth.
class TileImage final : public Image {
public:
    using Image::Image;

    void Draw(Brush& brush) const override;
};

/// Puts a dragged button under the pointer, but never below the row of the human's tiles.
void FollowMouse(SceneObject& button, Vec2 pointer, const SceneObject& row);

}  // namespace zezavedi::game
