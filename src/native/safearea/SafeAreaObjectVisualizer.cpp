/*
 * Works out the rectangle between the four notches once, at the start, and draws its outline every
 * frame.
 */
#include "native/safearea/SafeAreaObjectVisualizer.h"

#include "core/util/scene/ScreenExtensions.h"
#include "engine/runtime/Screen.h"
#include "native/safearea/DeviceNotchUtility.h"

namespace zezavedi {

void SafeAreaObjectVisualizer::OnStart() {
    using namespace DeviceNotchUtility;
    // On a 1080 x 2400 screen with only a top notch of 100, the corners are (0, 0) and (1080,
    // 2300).
    _rect = Rect::Between({LeftNotchWidth(), BottomNotchHeight()},
                          Screen::Size() - Vec2(RightNotchWidth(), TopNotchHeight()));
}

void SafeAreaObjectVisualizer::Update() {
    RectExtensions::OutlineRect(_rect, LineColor, LinePixels);
}

}  // namespace zezavedi
