// A bar that lines tile buttons up at fixed steps, starting beyond the left edge of its canvas.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class ButtonTile;

class ScrollTileBar final : public Component {
public:
    explicit ScrollTileBar(float sizeMax) : _sizeMax(sizeMax) {}

    void AddButton(ButtonTile& button);
    void ResetPositions();

private:
    void OnStart() override;

    float _sizeMax;
    float _posMin = 0;
    std::vector<Ref<SceneObject>> _buttons;
};

}  // namespace zezavedi::game
