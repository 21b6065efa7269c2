// Where the tiles of an arm lie once there is a spinner: in up to four straight runs, outward from it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/board/Arms.h"

namespace zezavedi::game {

/// For each run, the index after its last tile. An end below the one before it makes an empty run.
using RunEnds = std::array<int, RunsPerArm>;

RunEnds CalcHowManyTilesInEachSubTail(int armLength);

struct ArmTile {
    bool IsDouble = false;
    /// The face that touches the tile before it.
    int LinkedSlot = 0;
};

struct TilePlacement {
    Vec2 Centre{};
    TileOrientation Orientation = TileOrientation::NONE;
    int Run = 0;
    /// The first tile after a turn.
    bool IsCorner = false;
};

/// One placement for each of the arm's tiles, which are listed outward from the spinner.
std::vector<TilePlacement> LayOutArm(const Arm& arm, Vec2 spinner, std::span<const ArmTile> tiles);

}  // namespace zezavedi::game
