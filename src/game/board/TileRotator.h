// Decides how a tile must lie to join another, and turns it that way.
#pragma once

#include "game/model/TileOrientation.h"
#include "game/model/TileSet.h"

namespace zezavedi::game {

class Face;
class Tile;

/// One of the two faces that meet.
struct JoinSide {
    int Slot = FaceA;
    bool IsDouble = false;
    bool IsSpinner = false;
    bool IsCorner = false;
    TileOrientation Orientation = TileOrientation::Vertical_A;
};

/// `away` leads from the centre of the tile on the table to its attachment point.
TileOrientation OrientationAtJoin(const JoinSide& joining, const JoinSide& onTable, Vec2 away);

namespace TileRotator {

/// Turns the tile of `joining` so that this face meets `end`, and returns how it will lie.
TileOrientation RotateAcoordingTo(const Face& joining, const Face& end);
/// Turns a tile at the same pace to an orientation that is already known.
void lerp_tile_orientation(TileOrientation orientation, Tile& tile);

}  // namespace TileRotator

}  // namespace zezavedi::game
