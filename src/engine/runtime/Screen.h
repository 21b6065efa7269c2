// The device's screen, in its own pixels, counted from the bottom left.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi {

enum class ScreenOrientation { Undetermined, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct ScreenInfo {
    int Width = 1080;
    int Height = 1920;
    float Dpi = 420;
    /// What the notch and the system's bars take from each edge.
    Insets UnsafeEdges;
    ScreenOrientation Orientation = ScreenOrientation::Portrait;
};

namespace Screen {

const ScreenInfo& Info();
void Configure(const ScreenInfo& info);

int Width();
int Height();
Vec2 Size();
Rect SafeArea();
/// The notches: one in the middle of the top and of the bottom edge, where that edge is unsafe.
std::vector<Rect> Cutouts();

/// Says that something visible has changed. A frame in which nobody says so is not drawn.
void Invalidate();
/// For whoever draws: whether anything has changed since the last call.
bool TakeInvalidation();
/// Keeps the picture as it is for one more frame, so that a new scene is not seen before it has started.
void HoldPicture();
/// Whether this frame is not to be drawn, whatever else would draw it.
bool IsPictureHeld();

}  // namespace Screen

}  // namespace zezavedi
