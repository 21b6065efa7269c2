/*
 * Converts pixels by proportion, as the visible height in target units over the screen height in
 * pixels, and draws an outline as four filled boxes.
 */
#include "core/util/scene/ScreenExtensions.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "engine/scene/Transform.h"

namespace zezavedi {

Vec2 CameraExtensions::GetSizeOfScreenInWorldCoordinates(const Camera& camera) {
    // The orthographic size is half the visible height: size 5 and aspect 2 give 20 by 10 units.
    const float height = 2 * camera.OrthographicSize();
    return {height * camera.Aspect(), height};
}

float CameraExtensions::TranslatePixelsToWorldUnits(const Camera& camera, int pixels, int screenHeight) {
    // With 10 units visible on 1080 pixels, 54 pixels are 0.5 units.
    return GetSizeOfScreenInWorldCoordinates(camera).y * static_cast<float>(pixels) /
           static_cast<float>(screenHeight);
}

float RectTransformExtensions::TranslatePixelsToRectUnits(const Transform& canvas, int pixels,
                                                          float screenHeight) {
    return canvas.Size().y / screenHeight * static_cast<float>(pixels);
}

void RectExtensions::OutlineRect(const Rect& rect, Color color, float lineThickness) {
    // Where the right and bottom strips start: for x 10, width 100 and thickness 2, `inner.x` is
    // 108.
    const Vec2 inner = rect.Max() - lineThickness;
    for (const Rect& edge :
         {Rect{rect.X, rect.Y, lineThickness, rect.Height}, Rect{inner.x, rect.Y, lineThickness, rect.Height},
          Rect{rect.X, rect.Y, rect.Width, lineThickness},
          Rect{rect.X, inner.y, rect.Width, lineThickness}}) {
        ImmediateBoxes::Draw({.Area = edge, .Fill = color});
    }
}

}  // namespace zezavedi
