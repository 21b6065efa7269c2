// When the left or the right arm turns a corner, while there is no spinner yet.
#pragma once

#include "game/board/Arms.h"

namespace zezavedi::game {

/// An arm at the moment when a new tile joins it.
struct BendSituation {
    int Arm = LeftTail;
    /// The corner that the arm would turn next, from 0 to 3.
    int Corner = 0;
    /// Both counts include the new tile.
    int TilesOnTable = 0;
    int Stretch = 0;

    /// The tile at the arm's end, and where it would have the new one.
    Vec2 EndCentre{};
    Vec2 EndExtents{};
    Vec2 AttachmentPoint{};
    Vec2 NewExtents{};

    Rect Bounds;
    /// The height of the row in which the line started.
    float StartRow = 0;
};

/// Whether the arm has reached its next corner.
bool IsAtCorner(const BendSituation& at);

}  // namespace zezavedi::game
