/*
 * Works out table values and hand counts from plain values alone. CalcTableValue is the base that
 * BoardValue and ValueAfter adjust.
 */
#include "game/rules/LineOfPlay.h"

#include <algorithm>

namespace zezavedi::game {
namespace {

constexpr int Five = 5;

}  // namespace

bool LineOfPlay::Accepts(Pips tile) const {
    return Ends.empty() ||
           std::ranges::any_of(Ends, [tile](const OpenEnd& end) { return tile.Shows(end.Value); });
}

int LineOfPlay::ComputeSpinner(const OpenEnd& end) const {
    return SpinnerLinks > 1 ? 0 : end.ScoreValue();
}

int LineOfPlay::ValueOf(const OpenEnd& end) const {
    return end.IsSpinner ? ComputeSpinner(end) : end.ScoreValue();
}

int LineOfPlay::CalcTableValue() const {
    // The two ends of a lone tile share an id but both count, so 3-4 is worth 7.
    const bool loneTile = TilesOnTable <= 1;
    int sum = 0;
    for (auto end = Ends.begin(); end != Ends.end(); ++end) {
        if (loneTile && end->IsSpinner) {
            // A lone 5-5 gives 2 * 10 = 20, which BoardValue halves to 10.
            return 2 * end->ScoreValue();
        }
        // Only the first end with a given id is added.
        if (loneTile || std::ranges::find(Ends, end->TileId, &OpenEnd::TileId) == end) {
            sum += ValueOf(*end);
        }
    }
    return sum;
}

int LineOfPlay::BoardValue() const {
    const bool loneSpinner = TilesOnTable == 1 && std::ranges::any_of(Ends, &OpenEnd::IsSpinner);
    return CalcTableValue() / (loneSpinner ? 2 : 1);
}

int LineOfPlay::ValueAfter(const OpenEnd& end, Pips tile) const {
    // With plain ends 5 and 3, playing 3-5 on the 3 gives 8 + 5 - 3 = 10.
    return CalcTableValue() + FreeEndOf(tile, end.Value).ScoreValue() - ValueOf(end);
}

OpenEnd FreeEndOf(Pips tile, int covered) {
    return {.Value = tile.Sum() - covered, .IsDouble = tile.IsDouble()};
}

int PointsFor(int tableValue) {
    return tableValue % Five == 0 ? tableValue : 0;
}

int CountHand(std::span<const Pips> hand, GameModes mode) {
    int pips = 0;
    for (const Pips tile : hand) {
        pips += tile.Sum();
    }
    if (mode == GameModes::MULT_5) {
        // Rounds to the nearest five: 12 pips give 14 / 5 * 5 = 10, and 13 give 15.
        return (pips + Five / 2) / Five * Five;
    }
    return IsDefined(mode) ? pips : 0;
}

}  // namespace zezavedi::game
