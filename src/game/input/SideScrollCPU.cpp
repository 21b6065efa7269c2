/*
 * Shifts a side seat's row up or down by half its own length, at once or with a tween.
 */
#include "game/input/SideScrollCPU.h"

#include "engine/tween/Tween.h"
#include "game/input/TileButtons.h"

namespace zezavedi::game {
namespace {

constexpr float MoveSeconds = 0.3F;

}  // namespace

void SideScrollCPU::Centralize(int tiles, bool instant) {
    // Each tile takes up its width and one gap, so seven need 7 * 63 / 2 = 220.5.
    const float halfLength = static_cast<float>(tiles) * (TileButtonSize.x + TileButtonGap) / 2;
    const Vec2 position{0, _isOnRight ? halfLength : -halfLength};
    // An unfinished move would otherwise carry on over the new position.
    Tweens::Cancel(Object());
    if (instant) {
        Object().SetAnchoredPosition(position);
    } else {
        Tweens::MoveAnchored(Object(), position, MoveSeconds);
    }
}

}  // namespace zezavedi::game
