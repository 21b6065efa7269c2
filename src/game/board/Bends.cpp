#include "game/board/Bends.h"

namespace zezavedi::game {
namespace {

constexpr int MostTilesWithoutBends = 6;

/// A stretch longer than a turn's minimum turns at its bound, and one longer than its maximum anywhere.
constexpr int n_tiles_first_MIN = 3;
constexpr int n_tiles_first_MAX = 5;
constexpr int n_tiles_second_MIN = 3;
constexpr int n_tiles_second_MAX = 3;
constexpr int n_tiles_third_MIN = 2;

/// How far an arm that winds back stays clear of the row in which the line started.
constexpr float LeftArmClearance = 0.3F;
constexpr float RightArmClearance = 0.7F;

/// The room that the next tile is taken to need. The two arms measure it from different points.
Rect Reach(const BendSituation& at) {
    const Vec2 centre = at.Arm == LeftTail ? at.AttachmentPoint : at.EndCentre;
    const Vec2 extents = at.Arm == LeftTail ? at.EndExtents : at.EndExtents + at.NewExtents;
    return Rect::Between(centre - extents, centre + extents);
}

bool checkFirstBounder(const BendSituation& at) {
    return at.Arm == LeftTail ? Reach(at).Min().x < at.Bounds.Min().x : Reach(at).Max().x > at.Bounds.Max().x;
}

bool checkSecondBounder(const BendSituation& at) {
    return at.Arm == LeftTail ? Reach(at).Min().y < at.Bounds.Min().y : Reach(at).Max().y > at.Bounds.Max().y;
}

bool checkThirdBounder(const BendSituation& at) {
    return at.Arm == LeftTail ? Reach(at).Max().x > at.Bounds.Max().x : Reach(at).Min().x < at.Bounds.Min().x;
}

bool checkFourthBounder(const BendSituation& at) {
    const float width = at.EndExtents.x;
    return at.Arm == LeftTail
               ? at.AttachmentPoint.y + width > at.StartRow - LeftArmClearance - 2 * width
               : at.EndCentre.y - at.NewExtents.y - width < at.StartRow + RightArmClearance + 2 * width;
}

}  // namespace

bool IsAtCorner(const BendSituation& at) {
    if (at.TilesOnTable <= MostTilesWithoutBends) {
        return false;
    }
    switch (at.Corner) {
        case 0: return at.Stretch > (checkFirstBounder(at) ? n_tiles_first_MIN : n_tiles_first_MAX);
        case 1: return at.Stretch > (checkSecondBounder(at) ? n_tiles_second_MIN : n_tiles_second_MAX);
        case 2: return checkThirdBounder(at) && at.Stretch > n_tiles_third_MIN;
        default: return checkFourthBounder(at);
    }
}

}  // namespace zezavedi::game
