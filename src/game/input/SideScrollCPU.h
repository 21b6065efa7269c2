// Keeps the tiles of a side seat centred on their edge of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi::game {

/// Its object is a row, turned to run up the left edge or down the right one.
class SideScrollCPU final : public Component {
public:
    explicit SideScrollCPU(bool isOnRight) : _isOnRight(isOnRight) {}

    void Centralize(int tiles, bool instant);

private:
    bool _isOnRight;
};

}  // namespace zezavedi::game
