/*
 * Checks the arithmetic of the rules: the numbering of tiles and faces, the value of the open ends
 * before and after a move, the count of a hand, and who opens a round. Everything here is computed
 * from plain values, without a table or a saved match. The numbering comes first because saved
 * matches store tiles and faces by these ids.
 */
#include <gtest/gtest.h>

#include "game/rules/LineOfPlay.h"
#include "game/rules/Opening.h"

namespace zezavedi::game {
namespace {

constexpr OpenEnd SpinnerOf(int value) {
    return {value, 1, true, true};
}

TEST(TileSet, KeepsTheOrderThatSavedMatchesRelyOn) {
    // Ids go up by the lower value, then the higher: 0|0 to 0|6 take 0 to 6, and 1|1 follows with
    // 7. In another order a stored 27 would no longer be the 6|6.
    for (const auto& [id, pips] :
         {std::pair{0, Pips{0, 0}}, {6, {0, 6}}, {7, {1, 1}}, {20, {3, 5}}, {27, {6, 6}}}) {
        EXPECT_EQ(TileSet[id], pips) << id;
    }
    // Each tile has four faces in a row of ids, so the last face of tile 27 is 27 * 4 + 3 = 111.
    EXPECT_EQ(FaceIdOf(27, FaceD), 111);
}

TEST(LineOfPlay, AddsUpTheOpenEnds) {
    const struct {
        const char* Name;
        LineOfPlay Line;
        // A double at an end counts both halves: 5 + 5 + 3 = 13. So does a spinner covered on one
        // side, 2 + 10 = 12, although three of its sides are open. Once covered twice it adds
        // nothing, which leaves 2 + 3 = 5.
        int Value;
        // Differs from the value for a lone spinner only: four ends of 6 add up to 24, but the
        // tile shows 12 pips.
        int Shown;
    } cases[] = {
        {"an empty table", {}, 0, 0},
        {"both ends of a lone tile", {{{2, 1}, {3, 1}}, 1}, 5, 5},
        {"a lone spinner", {{SpinnerOf(6), SpinnerOf(6), SpinnerOf(6), SpinnerOf(6)}, 1}, 24, 12},
        {"two plain ends", {{{6, 2}, {4, 3}}, 2}, 10, 10},
        {"a double at an end", {{{5, 2, true}, {3, 3}}, 4, 2}, 13, 13},
        {"a spinner covered once", {{{2, 2}, SpinnerOf(5), SpinnerOf(5), SpinnerOf(5)}, 2, 1}, 12, 12},
        {"a spinner covered twice", {{{2, 2}, SpinnerOf(5), {3, 3}, SpinnerOf(5)}, 3, 2}, 5, 5},
    };
    for (const auto& table : cases) {
        EXPECT_EQ(table.Line.CalcTableValue(), table.Value) << table.Name;
        EXPECT_EQ(table.Line.BoardValue(), table.Shown) << table.Name;
    }
}

TEST(LineOfPlay, ForetellsTheValueOfAMove) {
    const LineOfPlay plain{{{5, 2}, {3, 3}}, 2};
    // The ends are worth 5 + 3 = 8. Playing 3|4 on the 3 leaves 5 + 4 = 9, and the double 3|3
    // there leaves 5 + 6 = 11.
    EXPECT_EQ(plain.ValueAfter(plain.Ends[1], {3, 4}), 9);
    EXPECT_EQ(plain.ValueAfter(plain.Ends[0], {2, 5}), 5);
    EXPECT_EQ(plain.ValueAfter(plain.Ends[1], {3, 3}), 11);

    const LineOfPlay lone{{SpinnerOf(5), SpinnerOf(5)}, 1};
    // The lone spinner still counts in full after its first neighbour: 10 + 2 = 12.
    EXPECT_EQ(lone.ValueAfter(lone.Ends[0], {2, 5}), 12);
    const LineOfPlay coveredOnce{{{2, 2}, SpinnerOf(5)}, 2, 1};
    // The second neighbour takes the spinner out of the sum, leaving 2 + 3.
    EXPECT_EQ(coveredOnce.ValueAfter(coveredOnce.Ends[1], {3, 5}), 5);
}

TEST(CountHand, RoundsToFivesInFivesAlone) {
    const struct {
        std::vector<Pips> Hand;
        int Plain;
        // The total is rounded to the nearest five, not each tile: 6|6 and 0|1 make 13 and so 15,
        // whereas 12 and 1 rounded apart would give 10.
        int Fives;
    } cases[] = {{{}, 0, 0},
                 {{{3, 4}}, 7, 5},
                 {{{4, 4}}, 8, 10},
                 {{{5, 6}, {0, 1}}, 12, 10},
                 {{{6, 6}, {0, 1}}, 13, 15}};
    for (const auto& hand : cases) {
        EXPECT_EQ(CountHand(hand.Hand, GameModes::DRAW), hand.Plain);
        EXPECT_EQ(CountHand(hand.Hand, GameModes::BLOCK), hand.Plain);
        EXPECT_EQ(CountHand(hand.Hand, GameModes::MULT_5), hand.Fives) << hand.Plain;
    }
}

TEST(Opening, TheBigTileIsTheHeaviestDoubleOrElseTheFirstHeaviestTile) {
    EXPECT_EQ(BigTileOf(std::vector<Pips>{{5, 5}, {6, 6}, {5, 6}}), 1U);
    // Any double goes before a plain tile, even 0|0 before 5|6. The result is an index into the
    // hand, not a tile id.
    EXPECT_EQ(BigTileOf(std::vector<Pips>{{5, 6}, {0, 0}}), 1U);
    // 3|6 and 4|5 both have nine pips, so the earlier one is taken.
    EXPECT_EQ(BigTileOf(std::vector<Pips>{{1, 2}, {3, 6}, {4, 5}}), 1U);
    EXPECT_EQ(BigTileOf({}), std::nullopt);
}

TEST(Opening, DependsOnTheModeAndTheLastRound) {
    using enum GameModes;
    constexpr Pips Light{3, 3};
    constexpr Pips Heavy{5, 6};
    const struct {
        const char* Name;
        // The last two values are the human's and the computer's big tiles. They count in the
        // first round only, and by pips: 5|6 with 11 beats the double 3|3 with 6. In later rounds
        // the heavier tile changes nothing.
        RoundStart Round;
        // A mode outside the enum yields no opener instead of falling back to some seat.
        std::optional<int> Opener;
    } cases[] = {
        {"pips beat a double", {DRAW, true, HumanSeat, ComputerSeat, Light, Heavy}, ComputerSeat},
        {"equal pips", {BLOCK, true, ComputerSeat, HumanSeat, Light, Pips{1, 5}}, HumanSeat},
        {"no big tiles", {MULT_5, true, ComputerSeat}, HumanSeat},
        {"the winner in fives", {MULT_5, false, HumanSeat, HumanSeat, Light, Heavy}, HumanSeat},
        {"fives after a blocked round", {MULT_5, false, NoSeat, ComputerSeat, Light, Heavy}, ComputerSeat},
        {"draw alternates", {DRAW, false, ComputerSeat, ComputerSeat, Light, Heavy}, HumanSeat},
        {"block alternates", {BLOCK, false, HumanSeat, HumanSeat, Heavy, Light}, ComputerSeat},
        {"an unknown mode", {static_cast<GameModes>(7)}, std::nullopt},
    };
    for (const auto& opening : cases) {
        EXPECT_EQ(ChooseStarterPlayerForTheMatch(opening.Round), opening.Opener) << opening.Name;
    }
}

}  // namespace
}  // namespace zezavedi::game
