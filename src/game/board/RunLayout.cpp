#include "game/board/RunLayout.h"

#include "game/model/Tile.h"

namespace zezavedi::game {
namespace {

constexpr float HalfWidth = Tile::HalfWidth;
constexpr float HalfLength = Tile::HalfLength;

/// Run k of an arm of n tiles ends at (k + 1) times n's share, plus an extra that depends on the remainder.
constexpr int FewestForFourRuns = 13;
constexpr RunEnds FourRunExtras[] = {{2, 4, 2, 0}, {3, 4, 3, 1}, {3, 4, 3, 2}, {2, 4, 3, 3}};
constexpr int FewestForThreeRuns = 6;
constexpr RunEnds ThreeRunExtras[] = {{1, 1, 0}, {1, 2, 1}, {2, 3, 2}};
constexpr int MostInOneRun = 3;

RunEnds Spread(int length, std::span<const RunEnds> extrasByRemainder) {
    const int runs = static_cast<int>(extrasByRemainder.size());
    RunEnds ends;
    for (int run = 0; run < RunsPerArm; ++run) {
        ends[run] = run < runs ? (run + 1) * (length / runs) + extrasByRemainder[length % runs][run] : length;
    }
    return ends;
}

TileOrientation OrientCornerDouble(const CornerDouble& rule, const ArmTile& tile, Heading run,
                                   TileOrientation previous) {
    if (rule.Side && rule.OnlyAfter.value_or(previous) == previous) {
        return Pointing(tile.LinkedSlot, *rule.Side);
    }
    return run == Heading::Left || run == Heading::Right ? TileOrientation::Vertical_A
                                                         : TileOrientation::Horizontal_A;
}

/// A plain tile lies along its run and a double across it.
TileOrientation Orient(const ArmTile& tile, Heading run) {
    const Heading back = Opposite(run);
    return Pointing(tile.LinkedSlot, tile.IsDouble ? Turned(back) : back);
}

}  // namespace

RunEnds CalcHowManyTilesInEachSubTail(int armLength) {
    if (armLength >= FewestForFourRuns) {
        return Spread(armLength, FourRunExtras);
    }
    if (armLength >= FewestForThreeRuns) {
        return Spread(armLength, ThreeRunExtras);
    }
    return armLength > MostInOneRun ? RunEnds{MostInOneRun, armLength} : RunEnds{armLength};
}

std::vector<TilePlacement> LayOutArm(const Arm& arm, Vec2 spinner, std::span<const ArmTile> tiles) {
    const RunEnds ends = CalcHowManyTilesInEachSubTail(static_cast<int>(tiles.size()));
    std::vector<TilePlacement> placed;
    // The middle of the edge that the next tile is laid against. The spinner always stands upright.
    Vec2 edge = spinner + (arm.IsHorizontal() ? HalfWidth : HalfLength) * UnitVector(arm.Start);

    for (int run = 0; run < RunsPerArm && std::ssize(placed) < ends[run]; ++run) {
        const Heading heading = Turned(arm.Start, run);
        const Vec2 ahead = UnitVector(heading);
        for (bool isCorner = run > 0; std::ssize(placed) < ends[run]; isCorner = false) {
            const ArmTile& tile = tiles[placed.size()];
            const float reach = tile.IsDouble ? HalfWidth : HalfLength;
            const TileOrientation orientation =
                isCorner && tile.IsDouble
                    ? OrientCornerDouble(arm.CornerDoubles[run - 1], tile, heading, placed.back().Orientation)
                    : Orient(tile, heading);
            placed.push_back({edge + reach * ahead, orientation, run, isCorner});
            edge += 2 * reach * ahead;
        }
        // The next run leaves from the side of the last half of a plain tile, or from the end of a double.
        const float sideways = tiles[placed.size() - 1].IsDouble ? HalfLength : HalfWidth;
        edge += sideways * UnitVector(Turned(heading)) - HalfWidth * ahead;
    }
    return placed;
}

}  // namespace zezavedi::game
