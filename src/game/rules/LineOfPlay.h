// The open ends as plain values, and what the rules make of them.
#pragma once

#include <span>
#include <vector>

#include "game/model/GameModes.h"
#include "game/model/TileSet.h"

namespace zezavedi::game {

struct OpenEnd {
    int Value = 0;
    /// Ends of one tile are counted once.
    int TileId = NoId;
    bool IsDouble = false;
    bool IsSpinner = false;

    /// A double lies across the line, so both its halves count.
    int ScoreValue() const { return IsDouble ? 2 * Value : Value; }
};

struct LineOfPlay {
    /// Left, right, top and bottom, as far as there are any.
    std::vector<OpenEnd> Ends;
    int TilesOnTable = 0;
    /// How many of the spinner's four faces are covered.
    int SpinnerLinks = 0;

    /// Any tile fits an empty table.
    bool Accepts(Pips tile) const;

    /// What an end of the spinner is worth: nothing, once two of its faces are covered.
    int ComputeSpinner(const OpenEnd& end) const;
    /// What an end adds to the table value.
    int ValueOf(const OpenEnd& end) const;
    /// The number that fives scores. A lone spinner gives twice its pips, once for each of its two ends.
    int CalcTableValue() const;
    /// The same as the player is shown it, where a lone spinner is worth its pips.
    int BoardValue() const;
    /// The table value once the tile has covered this end, which it must fit.
    int ValueAfter(const OpenEnd& end, Pips tile) const;
};

/// The end that a tile leaves open when it covers an end of this value.
OpenEnd FreeEndOf(Pips tile, int covered);

/// What a table value is worth in fives: itself, or nothing.
int PointsFor(int tableValue);

/// Counts a hand at the end of a round. Fives are played in fives, so the count is too.
int CountHand(std::span<const Pips> hand, GameModes mode);

}  // namespace zezavedi::game
