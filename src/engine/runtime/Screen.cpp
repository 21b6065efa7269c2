/*
 * Holds the screen's measures and decides whether a frame is drawn. Invalidate raises a flag that
 * TakeInvalidation reads and lowers, while HoldPicture blocks the current frame by its number, so
 * the hold ends by itself when the next frame begins.
 */
#include "engine/runtime/Screen.h"

#include <cstdint>
#include <utility>

#include "engine/base/PerLaunch.h"
#include "engine/runtime/Time.h"

namespace zezavedi::Screen {
namespace {

struct ScreenState {
    ScreenInfo Info;
    bool Changed = true;
    std::int64_t HeldFrame = -1;
};

}  // namespace

const ScreenInfo& Info() {
    return PerLaunch<ScreenState>().Info;
}

void Configure(const ScreenInfo& info) {
    PerLaunch<ScreenState>().Info = info;
    Invalidate();
}

int Width() {
    return Info().Width;
}

int Height() {
    return Info().Height;
}

Vec2 Size() {
    return {Width(), Height()};
}

Rect SafeArea() {
    const Insets& edges = Info().UnsafeEdges;
    return Rect::Between({edges.Left, edges.Bottom}, Size() - Vec2(edges.Right, edges.Top));
}

std::vector<Rect> Cutouts() {
    constexpr float ShareOfWidth = 0.3F;
    const Insets& edges = Info().UnsafeEdges;
    const float width = Size().x * ShareOfWidth;
    const float left = (Size().x - width) / 2;
    // At a width of 1080 each notch is 324 wide and starts at 378. An edge with an inset of 0
    // gives a flat rectangle, which is removed below.
    std::vector<Rect> cutouts = {{left, Size().y - edges.Top, width, edges.Top},
                                 {left, 0, width, edges.Bottom}};
    std::erase_if(cutouts, [](const Rect& cutout) { return cutout.IsEmpty(); });
    return cutouts;
}

void Invalidate() {
    PerLaunch<ScreenState>().Changed = true;
}

bool TakeInvalidation() {
    // Tests the hold first, so that a held frame leaves the flag raised for the next one.
    return !IsPictureHeld() && std::exchange(PerLaunch<ScreenState>().Changed, false);
}

void HoldPicture() {
    PerLaunch<ScreenState>().HeldFrame = Time::FrameNumber();
}

bool IsPictureHeld() {
    return PerLaunch<ScreenState>().HeldFrame == Time::FrameNumber();
}

}  // namespace zezavedi::Screen
