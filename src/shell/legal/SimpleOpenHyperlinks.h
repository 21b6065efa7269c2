// Opens the link that is clicked in the rich text on its object.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace zezavedi::game {

class SimpleOpenHyperlinks final : public Component, public IClickHandler {
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace zezavedi::game
