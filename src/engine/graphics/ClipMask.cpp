/*
 * Asks for a redraw whenever a mask is switched on or off.
 */
#include "engine/graphics/ClipMask.h"

#include "engine/runtime/Screen.h"

namespace zezavedi {

void ClipMask::OnEnable() {
    Screen::Invalidate();
}

void ClipMask::OnDisable() {
    Screen::Invalidate();
}

}  // namespace zezavedi
