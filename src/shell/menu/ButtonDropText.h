// Lowers a button's first child, its label, while the button is held.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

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

}  // namespace zezavedi::game
