// Remembers the main camera.
#pragma once

namespace zezavedi {
class Camera;
}

namespace zezavedi::game::CameraHelper {

/// The main camera as it was first found, for as long as that lives; null when the scene has none.
Camera* Main();

}  // namespace zezavedi::game::CameraHelper
