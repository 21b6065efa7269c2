// Keeps a strip at the bottom of a canvas as high as the footer, and above the bottom notch.
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace zezavedi {
class Canvas;
}

namespace zezavedi::ads {

class BannerHeightUiAutoAdjuster final : public Component {
public:
    BannerHeightUiAutoAdjuster(SceneObject& rectTransform, Canvas& parentCanvas);

private:
    void OnStart() override;

    Ref<SceneObject> _rectTransform;
    Ref<Canvas> _parentCanvas;
};

}  // namespace zezavedi::ads
