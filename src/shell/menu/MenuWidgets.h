// Small components of the menu and the game scene. Each works on the widgets of its own object.
#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Button;
}

namespace zezavedi::game {

/// Lowers a button's first child, its label, while the button is held.
class ButtonDropText final : public Component, public IPressHandler, public IHoverHandler {
public:
    explicit ButtonDropText(float dropAmount) : _dropAmount(dropAmount) {}

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { Drop(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Drop(false); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& /*event*/) override { Drop(false); }

    void Drop(bool dropped);

    float _dropAmount;
    Ref<SceneObject> _mytext;
    Vec2 _startPos{};
};

/// Makes a close button ignore presses for a second after each, since every press takes a step back.
class ButtonMenuDelayedEnabling final : public Component {
public:
    explicit ButtonMenuDelayedEnabling(Button& backButton);

private:
    void OnStart() override;
    void MakeNonInteractableForAWhile();

    Ref<Button> _backButton;
};

/// Takes its object out of the Android build's screens.
class AndroidRemover final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

/// Moves a text off the screen when it is meant for another number of seats than the live match has.
class CheckTextEnabledOnModes final : public Component {
public:
    bool enabledOn2Players = false;
    bool enabledOn4Players = false;

private:
    void OnStart() override;
};

/// Shows the version. If the object has a button, that opens the debug menu.
class ZezavediVersion final : public Component {
public:
    static void OnVersionClick();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace zezavedi::game
