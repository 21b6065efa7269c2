/*
 * Lowers the rectangle at start by the notch's height plus one unit, and leaves it alone without a
 * top notch.
 */
#include "shell/notch/OverlayCustomPositioning.h"

#include "native/safearea/DeviceNotchUtility.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {

void OverlayCustomPositioning::OnStart() {
    if (DeviceNotchUtility::HasTopNotch()) {
        MoveDown(*rectToAdjust, DeviceNotchUtility::TopNotchHeight() + 1);
    }
}

}  // namespace zezavedi::game
