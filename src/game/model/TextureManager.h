// The pictures of the tiles.
#pragma once

#include "engine/graphics/Sprite.h"
#include "game/model/TileSet.h"

namespace zezavedi::game::TextureManager {

/// The 0|0 serves as the body of every tile on the table, whose pips are objects of their own.
inline constexpr int BlankBody = 0;
inline constexpr int Back = TileCount;

/// The tile of this id, face up, or else `Back`.
Sprite GetFaceById(int index);

}  // namespace zezavedi::game::TextureManager
