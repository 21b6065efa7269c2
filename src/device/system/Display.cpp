/*
 * Works out the screen for any orientation by turning the launch screen in quarter steps. Turn
 * stores the wanted orientation, gives the engine the result of Info, then tells the listeners.
 */
#include "device/system/Display.h"

#include "device/Phone.h"

namespace zezavedi::device {
namespace {

ScreenOrientation NextAnticlockwise(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait: return ScreenOrientation::LandscapeLeft;
        case ScreenOrientation::LandscapeLeft: return ScreenOrientation::PortraitUpsideDown;
        case ScreenOrientation::PortraitUpsideDown: return ScreenOrientation::LandscapeRight;
        default: return ScreenOrientation::Portrait;
    }
}

// A top edge becomes the left one. A portrait 1080x2400 screen with 90 unsafe pixels at the top
// turns into LandscapeLeft, 2400x1080, with 90 at the left.
ScreenInfo QuarterTurned(const ScreenInfo& screen) {
    const Insets& edges = screen.UnsafeEdges;
    return {
        .Width = screen.Height,
        .Height = screen.Width,
        .Dpi = screen.Dpi,
        .UnsafeEdges = {.Left = edges.Top, .Right = edges.Bottom, .Top = edges.Right, .Bottom = edges.Left},
        .Orientation = NextAnticlockwise(screen.Orientation)};
}

}  // namespace

Display::Display(Phone& phone) : _atLaunch(phone.Profile().Screen), _orientation(_atLaunch.Orientation) {}

ScreenInfo Display::Info() const {
    constexpr int QuartersOfATurn = 4;
    // Read once, so that a turn on another thread can't change the goal in the middle of the loop.
    const ScreenOrientation wanted = _orientation;
    ScreenInfo screen = _atLaunch;
    // Portrait to LandscapeRight takes three turns. The bound ends the loop for an orientation
    // outside the cycle.
    for (int turns = 0; turns < QuartersOfATurn && screen.Orientation != wanted; ++turns) {
        screen = QuarterTurned(screen);
    }
    return screen;
}

void Display::Turn(ScreenOrientation orientation) {
    _orientation = orientation;
    // Info reads the orientation stored just above, and listeners of Turned read Screen, so these
    // three steps must keep their order.
    Screen::Configure(Info());
    Turned.Raise();
}

}  // namespace zezavedi::device
