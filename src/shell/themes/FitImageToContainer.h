// Sizes a picture, undistorted, to the height or the width of its container.
#pragma once

#include "engine/async/Task.h"
#include "engine/graphics/Image.h"

namespace zezavedi::game {

class FitImageToContainer final : public Component {
public:
    Ref<Image> innerImage;
    Ref<SceneObject> parentRectTransform;

private:
    void OnStart() override;

    /// The container has its size only after the first layout.
    Task<> FitNextFrame();
};

}  // namespace zezavedi::game
