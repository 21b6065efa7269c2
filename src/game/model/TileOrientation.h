// The ways a tile can lie, and the directions on the table.
#pragma once

#include "core/description/Declarations.h"
#include "engine/base/Geometry.h"

namespace zezavedi::game {

/// Face A points up in `Vertical_A`, left in `Horizontal_A`, right in `Horizontal_B` and down in
/// `Vertical_B`. Saved matches store the names.
enum class TileOrientation { Vertical_A = 0, Horizontal_A = 1, Horizontal_B = 2, Vertical_B = 3, NONE = 4 };
ZZ_ENUM(TileOrientation, Vertical_A, Horizontal_A, Horizontal_B, Vertical_B, NONE);

/// In counter-clockwise order.
enum class Heading { Up, Left, Down, Right };

/// After that many quarter turns to the left.
constexpr Heading Turned(Heading heading, int quarterTurns = 1) {
    return static_cast<Heading>((static_cast<int>(heading) + quarterTurns) % 4);
}

constexpr Heading Opposite(Heading heading) {
    return Turned(heading, 2);
}

Vec2 UnitVector(Heading heading);

bool IsVertical(TileOrientation orientation);
/// Counter-clockwise from `Vertical_A`.
float DegreesOf(TileOrientation orientation);
/// Where a point of the tile's own space lies from its centre, on the table.
Vec2 Oriented(Vec2 local, TileOrientation orientation);

/// How a tile lies whose face A or B points that way.
TileOrientation Pointing(int slot, Heading heading);

}  // namespace zezavedi::game
