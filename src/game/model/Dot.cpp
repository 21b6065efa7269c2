/*
 * Draws one pip and turns it against its tile: in Horizontal_A, at 90 degrees, it gets -90.
 */
#include "game/model/Dot.h"

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {
namespace {

constexpr Vec2 PipSize{0.16F};

}  // namespace

Dot::Dot(int sortingOrder) : SpriteRenderer(Sprite("tiles/pip"), PipSize, sortingOrder) {}

void Dot::KeepUpright(TileOrientation tile) {
    Object().SetLocalRotation(-DegreesOf(tile));
}

}  // namespace zezavedi::game
