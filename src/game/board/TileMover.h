// Slides one tile at a time to its place, and lets the turn go on when it has arrived.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi::game {

class Face;
class Tile;
class TurnController;

class TileMover : public Component {
public:
    void SetupManager(TurnController& turnController);
    /// A move of the last round ended with its tile, perhaps before it arrived.
    void Init() { Unlock(); }

    /// To the centre of the table.
    void MoveFirstTile(Tile& tile);
    /// To the attachment point of `end`. Ignored while another tile is on its way.
    void MoveTile(Tile& tile, Face& end);
    /// Gives the tile on its way its own size again, and forgets it.
    void ScaleBack();

    bool isLocked() const { return _locked; }
    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }

private:
    void MovingTile(Tile& tile, Vec2 position);
    void TileArrival();

    Ref<TurnController> _turnController;
    Ref<Tile> _movingPiece;
    bool _locked = false;
};

}  // namespace zezavedi::game
