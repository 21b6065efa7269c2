/*
 * Keeps the camera in a per-launch cache, and looks for it again whenever the cached reference is
 * empty.
 */
#include "shell/helpers/CameraHelper.h"

#include "engine/base/PerLaunch.h"
#include "engine/graphics/Camera.h"

namespace zezavedi::game::CameraHelper {
namespace {

struct CameraCache {
    Ref<Camera> Cached;
};

}  // namespace

Camera* Main() {
    Ref<Camera>& cached = PerLaunch<CameraCache>().Cached;
    if (!cached) {
        cached = Camera::Main();
    }
    return cached.Get();
}

}  // namespace zezavedi::game::CameraHelper
