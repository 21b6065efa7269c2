// One pip of a tile on the table.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "game/model/TileOrientation.h"

namespace zezavedi::game {

class Dot : public SpriteRenderer {
public:
    explicit Dot(int sortingOrder);

    /// Cancels the turn of its tile, so that the light falls on every pip from the same side.
    void KeepUpright(TileOrientation tile);
};

}  // namespace zezavedi::game
