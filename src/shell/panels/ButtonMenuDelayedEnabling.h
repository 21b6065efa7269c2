// Makes a close button ignore presses for a second after each, since every press takes a step back.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Button;
}

namespace zezavedi::game {

class ButtonMenuDelayedEnabling final : public Component {
public:
    explicit ButtonMenuDelayedEnabling(Button& backButton);

private:
    void OnStart() override;
    void MakeNonInteractableForAWhile();

    Ref<Button> _backButton;
};

}  // namespace zezavedi::game
