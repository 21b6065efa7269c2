/*
 * Converts between orientations, headings and quarter turns, so that rotating a point comes down
 * to picking two unit vectors.
 */
#include "game/model/TileOrientation.h"

#include <algorithm>
#include <array>

#include "game/model/TileSet.h"

namespace zezavedi::game {
namespace {

/// By the heading of face A, which is also the number of quarter turns.
constexpr std::array Orientations{TileOrientation::Vertical_A, TileOrientation::Horizontal_A,
                                  TileOrientation::Vertical_B, TileOrientation::Horizontal_B};

constexpr std::array<Vec2, 4> UnitVectors{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

int QuarterTurnsOf(TileOrientation orientation) {
    // The enum's own numbers put Horizontal_B before Vertical_B, so they cannot count turns. NONE
    // is not in the table and gives 0, as Vertical_A does.
    const auto* found = std::ranges::find(Orientations, orientation);
    return found == Orientations.end() ? 0 : static_cast<int>(found - Orientations.begin());
}

}  // namespace

Vec2 UnitVector(Heading heading) {
    return UnitVectors[static_cast<std::size_t>(heading)];
}

bool IsVertical(TileOrientation orientation) {
    return orientation == TileOrientation::Vertical_A || orientation == TileOrientation::Vertical_B;
}

float DegreesOf(TileOrientation orientation) {
    return 90.0F * static_cast<float>(QuarterTurnsOf(orientation));
}

Vec2 Oriented(Vec2 local, TileOrientation orientation) {
    const int turns = QuarterTurnsOf(orientation);
    // In Horizontal_A the local right becomes up and the local up becomes left, so {1, 2} lands at
    // {-2, 1}.
    return local.x * UnitVector(Turned(Heading::Right, turns)) +
           local.y * UnitVector(Turned(Heading::Up, turns));
}

TileOrientation Pointing(int slot, Heading heading) {
    // Face B pointing right means that A points left, which is Horizontal_A.
    return Orientations[static_cast<std::size_t>(slot == FaceA ? heading : Opposite(heading))];
}

}  // namespace zezavedi::game
