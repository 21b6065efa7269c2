/*
 * Builds a tile's sprite name from its id: 5 gives tiles/tile_5, and 28 the back.
 */
#include "game/model/TextureManager.h"

namespace zezavedi::game::TextureManager {

Sprite GetFaceById(int index) {
    return Sprite(index == Back ? "tiles/tile_back" : "tiles/tile_" + std::to_string(index));
}

}  // namespace zezavedi::game::TextureManager
