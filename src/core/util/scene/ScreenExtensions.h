// Lengths in screen pixels as lengths in the world or on a canvas, and outlines drawn in screen pixels.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

class Camera;
class Transform;

namespace CameraExtensions {

Vec2 GetSizeOfScreenInWorldCoordinates(const Camera& camera);
float TranslatePixelsToWorldUnits(const Camera& camera, int pixels, int screenHeight);

}  // namespace CameraExtensions

namespace RectTransformExtensions {

float TranslatePixelsToRectUnits(const Transform& canvas, int pixels, float screenHeight);

}  // namespace RectTransformExtensions

namespace RectExtensions {

/// Draws the four edges inside the rectangle, for this frame.
void OutlineRect(const Rect& rect, Color color, float lineThickness);

}  // namespace RectExtensions

}  // namespace zezavedi
