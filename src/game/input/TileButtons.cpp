/*
 * Draws the raised side beneath a tile's picture, and keeps a dragged button from sinking below
 * the human's row.
 */
#include "game/input/TileButtons.h"

#include <algorithm>

#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/rendering/Brush.h"

namespace zezavedi::game {
namespace {

/// At the button's full size.
constexpr float Thickness = 4.5F;
constexpr Shape Side{.Radius = 8,
                     .Fill = Color::Hex(0xB9A67C),
                     .FillBottom = Color::Hex(0x9C8759),
                     .DropShadow = {Color::Hex(0x000000, 0.4F), {1, -3}, 6}};

}  // namespace

void TileImage::Draw(Brush& brush) const {
    Rect side = LocalBounds();
    // The inset and the drop shrink with the button: at a width of 30 the share is 0.5, so the
    // side is inset by 0.5 and lowered by 2.25.
    const float share = side.Width / TileButtonSize.x;
    side = {side.X + share, side.Y - Thickness * share, side.Width - 2 * share, side.Height};
    brush.DrawShape(Side, side);
    Image::Draw(brush);
}

void FollowMouse(SceneObject& button, Vec2 pointer, const SceneObject& row) {
    // The limit is applied on the screen, where both heights can be compared, before the point
    // goes into the parent's space.
    pointer.y = std::max(pointer.y, LocalToScreen(row, {}).y);
    button.SetLocalPosition({ScreenToLocal(*button.Parent(), pointer), 0});
}

}  // namespace zezavedi::game
