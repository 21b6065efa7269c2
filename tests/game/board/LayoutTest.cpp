/*
 * Checks the geometry of the table as plain functions, with no engine running: where the tiles of
 * an arm lie, when an arm bends, how a tile is turned to its neighbour, and how far the view
 * widens. Most tests walk a list of cases and name the failing one in the message. Expected
 * positions are worked out from tiles measuring 0.66 by 1.32, so a change of tile size shifts them
 * all.
 */
#include <gtest/gtest.h>

#include "game/board/Bends.h"
#include "game/board/RunLayout.h"
#include "game/board/TileRotator.h"
#include "game/board/Zoom.h"
#include "game/input/ScrollMiddle.h"

namespace zezavedi::game {
namespace {

using enum TileOrientation;

constexpr ArmTile Plain{false, FaceA};
constexpr ArmTile Double{true, FaceA};

TEST(RunLayout, SpreadsAnArmOverItsRuns) {
    // Runs left out of a list are zero: an arm of three tiles fills the first run alone, so {3}
    // stands for {3, 0, 0, 0}.
    const std::pair<int, std::array<int, RunsPerArm>> cases[] = {
        {3, {3}},           {4, {3, 1}},        {5, {3, 2}},        {6, {3, 2, 1}},     {7, {3, 3, 1}},
        {8, {4, 3, 1}},     {12, {5, 4, 3}},    {13, {6, 4, 2, 1}}, {14, {6, 4, 2, 2}}, {15, {5, 5, 2, 3}},
        {16, {6, 6, 2, 2}}, {19, {6, 6, 3, 4}}, {26, {9, 7, 5, 5}},
    };
    for (const auto& [length, expected] : cases) {
        std::array<int, RunsPerArm> sizes{};
        for (const TilePlacement& tile : LayOutArm(Arms[LeftTail], {}, std::vector(length, Plain))) {
            // Has to come before the count goes up, since a run still at zero marks its first
            // tile. Only runs after the first begin with a corner: of four tiles, the fourth opens
            // run 1 and is the one corner.
            EXPECT_EQ(tile.IsCorner, tile.Run > 0 && sizes[tile.Run] == 0) << length;
            ++sizes[tile.Run];
        }
        EXPECT_EQ(sizes, expected) << length;
    }
}

TEST(RunLayout, PlacesAndTurnsTheLastTile) {
    const struct {
        const char* Name;
        int Arm;
        std::vector<ArmTile> Tiles;
        // Measured from the spinner's centre. Beside it, half its width and half a tile's length
        // make 0.33 + 0.66 = 0.99. Around the corner, three tiles end at 0.33 + 3 * 1.32 = 4.29,
        // and the fourth stands flush with that edge, at 4.29 - 0.33 = 3.96.
        Vec2 Centre;
        TileOrientation Orientation;
    } cases[] = {
        {"beside the spinner", LeftTail, {Plain}, {-0.99F, 0}, Horizontal_B},
        {"by its other face", RightTail, {{false, FaceB}}, {0.99F, 0}, Horizontal_B},
        {"above the spinner", TopTail, {Plain}, {0, 1.32F}, Vertical_B},
        {"around a corner", LeftTail, {Plain, Plain, Plain, Plain}, {-3.96F, -0.99F}, Vertical_A},
        {"a double lies across", LeftTail, {Plain, Double}, {-1.98F, 0}, Vertical_A},
        {"a double going down", BottomTail, {Plain, Double}, {0, -2.31F}, Horizontal_A},
        {"after a double", LeftTail, {Plain, Double, Plain}, {-2.97F, 0}, Horizontal_B},
        {"around a double", LeftTail, {Plain, Plain, Double, Plain}, {-3.3F, -1.32F}, Vertical_A},
        {"a double at a corner", RightTail, {Plain, Plain, Plain, Double}, {3.96F, 0.66F}, Horizontal_B},
        {"one without a stated side",
         TopTail,
         {Plain, Plain, Plain, {true, FaceB}},
         {-0.66F, 4.29F},
         Vertical_A},
    };
    // Lies off the origin, so a layout that forgets to add the spinner's place fails.
    const Vec2 spinner{2, -1};
    for (const auto& arm : cases) {
        const TilePlacement last = LayOutArm(Arms[arm.Arm], spinner, arm.Tiles).back();
        EXPECT_LT(glm::distance(last.Centre, spinner + arm.Centre), 1e-4F) << arm.Name;
        EXPECT_EQ(last.Orientation, arm.Orientation) << arm.Name;
    }
}

TEST(Bends, AnArmTurnsWhenItIsLongEnoughOrMeetsABound) {
    constexpr Vec2 Inside{0, 0};
    const struct {
        int Arm;
        int Corner;
        // With six tiles on the table the first corner is not taken, even by an end far outside
        // the bounds. With seven, a stretch of four turns at the bound, and one of six turns even
        // well inside.
        int TilesOnTable;
        int Stretch;
        // The two right-hand cases close in on the bound at 5: adding both x extents, 0.7 and 0.4,
        // an end at 4 reaches 5.1 and turns, while one at 3.8 reaches 4.9 and goes straight on.
        Vec2 End;
        bool Turns;
    } cases[] = {
        {LeftTail, 0, 6, 6, {-9, 0}, false},    {LeftTail, 0, 7, 4, {-4.5F, 0}, true},
        {LeftTail, 0, 7, 3, {-9, 0}, false},    {LeftTail, 0, 7, 5, Inside, false},
        {LeftTail, 0, 7, 6, Inside, true},      {RightTail, 0, 7, 4, {4, 0}, true},
        {RightTail, 0, 7, 4, {3.8F, 0}, false}, {LeftTail, 1, 9, 4, Inside, true},
        {RightTail, 1, 9, 3, {0, 9}, false},    {LeftTail, 2, 20, 12, Inside, false},
        {LeftTail, 2, 20, 3, {4.5F, -4}, true}, {RightTail, 2, 20, 2, {-9, 4}, false},
        {LeftTail, 3, 20, 1, {5, -2}, true},    {LeftTail, 3, 20, 1, {5, -4}, false},
        {RightTail, 3, 20, 1, {-5, 3}, true},
    };
    for (const auto& arm : cases) {
        const BendSituation situation{.Arm = arm.Arm,
                                      .Corner = arm.Corner,
                                      .TilesOnTable = arm.TilesOnTable,
                                      .Stretch = arm.Stretch,
                                      .EndCentre = arm.End,
                                      .EndExtents = {0.7F, 0.4F},
                                      .AttachmentPoint = arm.End,
                                      .NewExtents = {0.4F, 0.7F},
                                      .Bounds = {-5, -5, 10, 10}};
        // The cases have no names, so the message gives the index. This works only because arm is
        // a reference into the array, not a copy.
        EXPECT_EQ(IsAtCorner(situation), arm.Turns) << "case " << &arm - cases;
    }
}

TEST(TileRotator, TurnsATileToTheOneItJoins) {
    constexpr Vec2 Left{-1, 0};
    constexpr Vec2 Up{0, 1};
    const struct {
        const char* Name;
        JoinSide Joining;
        JoinSide OnTable;
        Vec2 Away;
        // The first two cases share the tile on the table and differ in the joining face alone,
        // which turns the result end for end. The two cases with a lying double differ only in the
        // corner flag, which decides between standing and lying.
        TileOrientation Expected;
    } cases[] = {
        {"like faces", {FaceA}, {.Slot = FaceA, .Orientation = Horizontal_A}, Left, Horizontal_B},
        {"unlike faces", {FaceB}, {.Slot = FaceA, .Orientation = Horizontal_A}, Left, Horizontal_A},
        {"the spinner on the left", {FaceB, true, true}, {.Orientation = Horizontal_A}, Left, Vertical_A},
        {"the spinner of a line that has turned",
         {FaceB, true, true},
         {.Orientation = Vertical_A},
         Up,
         Vertical_B},
        {"a double", {FaceA, true}, {.Orientation = Vertical_A}, Left, Horizontal_B},
        {"beside a double", {FaceA}, {FaceB, true, false, false, Horizontal_A}, Up, Vertical_B},
        {"after a double at a corner", {FaceA}, {FaceB, true, false, true, Horizontal_A}, Up, Horizontal_A},
        {"above the spinner", {FaceB}, {FaceC, true, true}, Up, Vertical_A},
        {"at a lying spinner", {FaceA}, {FaceD, true, true, false, Horizontal_B}, Left, Horizontal_B},
    };
    for (const auto& join : cases) {
        EXPECT_EQ(OrientationAtJoin(join.Joining, join.OnTable, join.Away), join.Expected) << join.Name;
    }
}

TEST(Zoom, WidensInStepsUntilTheTilesFit) {
    // The width lacks 2 of 12, which would call for 1 + 2 / 12 = 1.17, but one step widens by no
    // more than 1.1.
    EXPECT_NEAR(ZoomOutFactor({12, 1}, {10, 10}).value(), 1.1, 1e-5);
    // Here 0.5 of 12 is missing, so the factor is 1 + 0.5 / 12 = 1.0417. The height lacks far
    // more, yet does not count while the width is short.
    EXPECT_NEAR(ZoomOutFactor({12, 99}, {11.5F, 10}).value(), 1.0417, 1e-4);
    EXPECT_EQ(ZoomOutFactor({10.005F, 10}, {10, 10}), std::nullopt);

    Vec2 playArea{6.75F};
    int steps = 0;
    for (; const std::optional<float> factor = ZoomOutFactor({13, 17}, playArea); ++steps) {
        playArea *= *factor;
        // Ends the test should the factors never run out, which would otherwise loop for ever.
        ASSERT_LT(steps, 15);
    }
    // The area stays square while it grows, so the larger need, the height of 17, decides where it
    // stops.
    EXPECT_NEAR(playArea.y, 17, 0.02);
}

TEST(ScrollMiddle, TilesShrinkTowardsTheEdges) {
    EXPECT_FLOAT_EQ(SizeFactorInRow(4, 4), 1);
    EXPECT_FLOAT_EQ(SizeFactorInRow(0.55F, 8), 0.5F);
    EXPECT_FLOAT_EQ(SizeFactorInRow(9, -1), 0.4F);
    // Both arguments are small here and the first decides: 0.88 gives 0.8, just as 0.55 gives 0.5
    // above, although 0.1 is smaller still.
    EXPECT_FLOAT_EQ(SizeFactorInRow(0.88F, 0.1F), 0.8F);
}

}  // namespace
}  // namespace zezavedi::game
