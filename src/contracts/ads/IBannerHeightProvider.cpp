/*
 * Converts the footer's height from pixels into the units of a camera or a canvas.
 */
#include "contracts/ads/IBannerHeightProvider.h"

#include "core/util/scene/ScreenExtensions.h"
#include "engine/graphics/Canvas.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

// The height and the screen are read on each call, so a result kept by the caller goes stale when
// either changes.
float IBannerHeightProvider::FooterHeightInWorldUnits(const Camera& camera) const {
    return CameraExtensions::TranslatePixelsToWorldUnits(camera, FooterHeight(), Screen::Height());
}

float IBannerHeightProvider::FooterHeightInRectUnits(const Canvas& canvas) const {
    return RectTransformExtensions::TranslatePixelsToRectUnits(canvas.Object(), FooterHeight(),
                                                               Screen::Size().y);
}

}  // namespace zezavedi
