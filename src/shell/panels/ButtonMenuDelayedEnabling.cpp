/*
 * Locks the back button on each click and gives it back through a delayed call one second later.
 */
#include "shell/panels/ButtonMenuDelayedEnabling.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace zezavedi::game {

ButtonMenuDelayedEnabling::ButtonMenuDelayedEnabling(Button& backButton) : _backButton(backButton) {}

void ButtonMenuDelayedEnabling::OnStart() {
    _backButton->Clicked.Add(*this, [this] { MakeNonInteractableForAWhile(); });
}

void ButtonMenuDelayedEnabling::MakeNonInteractableForAWhile() {
    constexpr float LockSeconds = 1;
    Button& button = *_backButton;
    button.SetInteractable(false);
    // The callback holds the button itself and not this component, which it does not need.
    Tweens::After(button, LockSeconds, [&button] { button.SetInteractable(true); });
}

}  // namespace zezavedi::game
