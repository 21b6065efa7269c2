/*
 * Sets up each component in its start or creation hook, from where it either changes its object
 * once or registers for a button's clicks. The components do not call each other; what they share
 * is the game state and services they read.
 */
#include "shell/menu/MenuWidgets.h"

#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "engine/graphics/Label.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/flow/Game.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {

void ButtonDropText::OnStart() {
    _mytext = Object().Children().at(0);
    _startPos = _mytext->AnchoredPosition();
}

void ButtonDropText::OnPointerEnter(const PointerEvent& /*event*/) {
    // A pointer that slides off a held button raises the label, and this lowers it again when the
    // pointer returns. Hovering without a press, or while something else is selected, does
    // nothing.
    if (Input::Selection() == &Object() && Input::IsPointerPressed()) {
        Drop(true);
    }
}

void ButtonDropText::Drop(bool dropped) {
    if (_mytext) {
        _mytext->SetAnchoredPosition(_startPos - Vec2(0, dropped ? _dropAmount : 0));
    }
}

ButtonMenuDelayedEnabling::ButtonMenuDelayedEnabling(Button& backButton) : _backButton(backButton) {}

void ButtonMenuDelayedEnabling::OnStart() {
    _backButton->Clicked.Add(*this, [this] { MakeNonInteractableForAWhile(); });
}

void ButtonMenuDelayedEnabling::MakeNonInteractableForAWhile() {
    constexpr float LockSeconds = 1;
    Button& button = *_backButton;
    // A press at 0 s turns the button off until 1 s, so a quick second press cannot take another
    // step back.
    button.SetInteractable(false);
    Tweens::After(button, LockSeconds, [&button] { button.SetInteractable(true); });
}

void CheckTextEnabledOnModes::OnStart() {
    // The flag for the other number of seats decides: in a match of four, a text with
    // enabledOn2Players set is moved away. A text with neither flag stays where it is.
    if (Game::CurrentState().is4Players ? enabledOn2Players : enabledOn4Players) {
        Object().SetLocalPosition(FarAwayPosition);
    }
}

void ZezavediVersion::OnVersionClick() {
    Services::TestDevice()->Open();
}

void ZezavediVersion::OnCreate() {
    if (auto* button = Object().Get<Button>()) {
        button->Clicked.Add(*this, OnVersionClick);
    }
}

void ZezavediVersion::OnStart() {
    Ref(Object().Get<Label>())->SetText("Version " + Application::Info().Version);
}

}  // namespace zezavedi::game
