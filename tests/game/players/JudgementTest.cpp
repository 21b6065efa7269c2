/*
 * Pins down how the computer picks a tile and an end at each strength, and how that strength
 * follows the results of the human player. Both parts are tested as functions of their input
 * alone, so each case is a complete situation. Many cases come in pairs that share a hand or a
 * line and differ in one respect, so changing one usually means looking at its partner.
 */
#include <gtest/gtest.h>

#include "game/players/Judgement.h"

namespace zezavedi::game {
namespace {

using enum Difficulty;
using enum GameModes;

LineOfPlay Ends(int left, int right) {
    // The second number of each end is its face, and the last 2 is the number of tiles on the
    // table.
    return {{{left, 1}, {right, 2}}, 2};
}

TEST(Judgement, ChoosesTheTileAndTheEnd) {
    // A lone spinner offers this same end four times, so every end is worth as much as the others
    // and the first has to win.
    constexpr OpenEnd Spinner{5, 25, true, true};
    const LineOfPlay loneSpinner{{Spinner, Spinner, Spinner, Spinner}, 1};
    const struct {
        const char* Name;
        // The optional third value turns off the liking for doubles: with 4|4 and 4|6 on an end of
        // 4, easy then plays 4|6, the last tile, instead of the double.
        PlayingStyle Style;
        // On ends 5 and 6 in fives, 0|6 leaves 5 + 0 = 5 and scores, while 6|6 leaves 5 + 12 = 17
        // and does not. Normal still prefers the double, hard takes the points.
        LineOfPlay Line;
        // The order matters. Hard swaps an earlier choice for a later tile only if that is heavier
        // without having fewer follow-ups. With 0|4 in hand, 0|1 can be followed on its 0 and 2|6
        // not on its 6, so whichever of the two comes first is kept.
        std::vector<Pips> Hand;
        // One number names the tile alone; a second is the index of the end. Nothing at all means
        // that no tile fits.
        std::optional<Move> Expected;
        /// The tiles as dealt and drawn, when they are not those of the buttons.
        std::vector<Pips> Held = {};
    } cases[] = {
        {"opens with the last tile of its commonest value",
         {DRAW, Hard},
         {},
         {{1, 4}, {6, 6}, {2, 4}, {0, 3}},
         Move{2}},
        {"opens with the double among equals", {DRAW, Easy}, {}, {{1, 2}, {5, 5}, {1, 3}, {4, 5}}, Move{1}},
        {"easy: the last double", {MULT_5, Easy}, Ends(2, 4), {{2, 2}, {4, 4}, {4, 6}}, Move{1}},
        {"easy: the last tile", {DRAW, Easy}, Ends(3, 3), {{3, 6}, {1, 3}, {0, 0}}, Move{1}},
        {"easy: told to ignore doubles", {DRAW, Easy, false}, Ends(2, 4), {{4, 4}, {4, 6}}, Move{1}},
        {"normal: any double", {DRAW, Normal}, Ends(1, 5), {{1, 1}, {5, 6}}, Move{0}},
        {"normal: the last heaviest", {BLOCK, Normal}, Ends(3, 2), {{3, 5}, {2, 6}, {0, 2}}, Move{1}},
        {"normal fives: the first", {MULT_5, Normal}, Ends(5, 6), {{1, 5}, {4, 6}}, Move{0, 0}},
        {"normal fives: points", {MULT_5, Normal}, Ends(5, 6), {{1, 5}, {0, 6}}, Move{1, 1}},
        {"normal fives: a double over points", {MULT_5, Normal}, Ends(5, 6), {{0, 6}, {6, 6}}, Move{1, 1}},
        {"normal fives: all alike on a lone spinner",
         {MULT_5, Normal},
         loneSpinner,
         {{1, 5}, {0, 5}},
         Move{0, 0}},
        {"hard fives: points over a double", {MULT_5, Hard}, Ends(5, 6), {{0, 6}, {6, 6}}, Move{0, 1}},
        {"hard fives: a double with follow-ups", {MULT_5, Hard}, Ends(2, 3), {{2, 3}, {2, 2}}, Move{1, 0}},
        {"hard: the heavier", {DRAW, Hard}, Ends(1, 2), {{0, 1}, {2, 6}}, Move{1, 1}},
        {"hard: not the heavier with fewer follow-ups",
         {DRAW, Hard},
         Ends(1, 2),
         {{0, 1}, {2, 6}, {0, 4}},
         Move{0, 0}},
        {"hard: follow-ups alone are not enough",
         {BLOCK, Hard},
         Ends(1, 2),
         {{2, 6}, {0, 1}, {0, 4}},
         Move{0, 1}},
        {"hard: follow-ups of the tiles held, not of changed buttons",
         {DRAW, Hard},
         Ends(1, 2),
         {{0, 1}, {2, 6}, {0, 0}},
         Move{1, 1},
         {{0, 1}, {2, 6}, {6, 6}}},
        {"nothing fits", {MULT_5, Hard}, Ends(1, 2), {{3, 4}}, std::nullopt},
    };
    for (const auto& turn : cases) {
        // The move's index always refers to Hand, while follow-ups are counted in the held tiles.
        const std::vector<Pips>& held = turn.Held.empty() ? turn.Hand : turn.Held;
        EXPECT_EQ(ChooseMove(turn.Hand, held, turn.Line, turn.Style), turn.Expected) << turn.Name;
    }
}

TEST(AdaptiveDifficulty, ChangesLevelAfterTwoStepsOneWay) {
    const struct {
        // The count runs from -1 to 1, and a second step the same way changes the level and resets
        // it: Easy 0 becomes Easy 1, then Normal 0. At Hard 1 and Easy -1 there is no further
        // level, so both stay as they are.
        AdaptiveDifficulty Before;
        bool HumanWon;
        AdaptiveDifficulty After;
    } cases[] = {
        {{Easy, 0}, true, {Easy, 1}},    {{Easy, 1}, true, {Normal, 0}}, {{Normal, 1}, true, {Hard, 0}},
        {{Hard, 1}, true, {Hard, 1}},    {{Hard, 1}, false, {Hard, 0}},  {{Hard, -1}, false, {Normal, 0}},
        {{Easy, -1}, false, {Easy, -1}},
    };
    for (const auto& step : cases) {
        EXPECT_EQ(step.Before.After(step.HumanWon), step.After)
            << EnumName(step.Before.Strength) << " at " << step.Before.Straight;
    }
}

}  // namespace
}  // namespace zezavedi::game
