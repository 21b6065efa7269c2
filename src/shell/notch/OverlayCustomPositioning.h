// Moves a rectangle of the performance overlay below the top notch.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class OverlayCustomPositioning final : public Component {
public:
    Ref<SceneObject> rectToAdjust;

private:
    void OnStart() override;
};

}  // namespace zezavedi::game
