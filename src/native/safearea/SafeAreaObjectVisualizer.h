// Outlines the safe area on the screen, as it was when the component started.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class SafeAreaObjectVisualizer final : public Component {
public:
    static constexpr Color LineColor{1, 0, 1, 1};
    static constexpr float LinePixels = 8;

private:
    void OnStart() override;
    void Update() override;

    Rect _rect;
};

}  // namespace zezavedi
