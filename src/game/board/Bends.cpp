#include "game/board/Bends.h"

#include <limits>

namespace zezavedi::game {

namespace {

constexpr int MostTilesWithoutBends = 6;
constexpr int Unlimited = std::numeric_limits<int>::max();

/// A stretch longer than `Min` turns at its bound, and one longer than `Max` turns anywhere.
struct StretchLimits {
    int Min;
    int Max;
};

constexpr std::array<StretchLimits, TurnsPerArm> Limits{{{3, 5}, {3, 3}, {2, Unlimited}, {-1, Unlimited}}};

/// How far an arm that winds back stays clear of the row in which the line started.
constexpr float LeftArmClearance = 0.3F;
constexpr float RightArmClearance = 0.7F;

bool LeftArmMeetsBound(const BendSituation& at) {
    const Vec2 point = at.AttachmentPoint;
    const Vec2 end = at.EndExtents;
    switch (at.Corner) {
        case 0: return point.x - end.x < at.Bounds.Min().x;
        case 1: return point.y - end.y < at.Bounds.Min().y;
        case 2: return point.x + end.x > at.Bounds.Max().x;
        default: return point.y + end.x > at.StartRow - LeftArmClearance - 2 * end.x;
    }
}

bool RightArmMeetsBound(const BendSituation& at) {
    const Vec2 point = at.EndCentre;
    const Vec2 end = at.EndExtents;
    const Vec2 both = end + at.NewExtents;
    switch (at.Corner) {
        case 0: return point.x + both.x > at.Bounds.Max().x;
        case 1: return point.y + both.y > at.Bounds.Max().y;
        case 2: return point.x - both.x < at.Bounds.Min().x;
        default: return point.y - at.NewExtents.y - end.x < at.StartRow + RightArmClearance + 2 * end.x;
    }
}

}  // namespace

bool IsAtCorner(const BendSituation& situation) {
    if (situation.TilesOnTable <= MostTilesWithoutBends) {
        return false;
    }
    const bool atBound =
        situation.Arm == LeftTail ? LeftArmMeetsBound(situation) : RightArmMeetsBound(situation);
    const StretchLimits limits = Limits.at(situation.Corner);
    return situation.Stretch > (atBound ? limits.Min : limits.Max);
}

}  // namespace zezavedi::game
