// The four arms of the line of play. They differ only in this data.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/model/TileOrientation.h"

namespace zezavedi::game {

/// An arm's index is also the slot of the spinner's face that it grows from.
inline constexpr int LeftTail = 0;
inline constexpr int RightTail = 1;
inline constexpr int TopTail = 2;
inline constexpr int BottomTail = 3;

/// An arm has up to four straight runs, and winds like a spiral: every turn is to the left.
inline constexpr int RunsPerArm = 4;
inline constexpr int TurnsPerArm = 4;

/// Whether an arm has made its first, second, third and fourth turn.
using CrossedBounders = std::array<bool, TurnsPerArm>;

/// Which way the linked face of a double points when the double is the first tile after a turn.
struct CornerDouble {
    /// Without a side the double lies in its `_A` orientation.
    std::optional<Heading> Side;
    /// The side holds only after a tile that lies like this.
    std::optional<TileOrientation> OnlyAfter;
};

struct Arm {
    std::string_view Name;
    /// The way its first run goes.
    Heading Start;
    /// For runs 1, 2 and 3.
    std::array<CornerDouble, RunsPerArm - 1> CornerDoubles;

    /// The left and the right arm, which exist before the spinner does and in every mode.
    constexpr bool IsHorizontal() const { return Start == Heading::Left || Start == Heading::Right; }
};

inline constexpr std::array<Arm, 4> Arms{{
    {"LeftTail", Heading::Left, {{{Heading::Right}, {Heading::Up}, {Heading::Right}}}},
    {"RightTail",
     Heading::Right,
     {{{Heading::Right}, {Heading::Up, TileOrientation::Vertical_B}, {Heading::Right}}}},
    {"TopTail", Heading::Up, {{{}, {Heading::Right}, {Heading::Up}}}},
    {"BottomTail", Heading::Down, {{{Heading::Up}, {Heading::Right}, {}}}},
}};

}  // namespace zezavedi::game
