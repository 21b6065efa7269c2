// What a tile on the table is made of.
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/model/Tile.h"

namespace zezavedi::game {

/// Makes the tile of this id, with its shadow, lights, faces, pips and hints. `body` is a tile without pips.
Tile& CreateTile(int id, const Sprite& body, SceneObject& parent);

}  // namespace zezavedi::game
