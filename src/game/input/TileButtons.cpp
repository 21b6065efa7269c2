#include "game/input/TileButtons.h"

#include <algorithm>

#include "engine/graphics/DrawOrder.h"

namespace zezavedi::game {

void FollowMouse(SceneObject& button, Vec2 pointer, const SceneObject& row) {
    pointer.y = std::max(pointer.y, LocalToScreen(row, {}).y);
    button.SetLocalPosition({ScreenToLocal(*button.Parent(), pointer), 0});
}

}  // namespace zezavedi::game
