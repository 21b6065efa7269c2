// Small parts that screens may attach.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class PointerDownHandler final : public Component, public IPressHandler {
public:
    Event<> PointerDowned;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { PointerDowned.Raise(); }
};

/// On a button that is about tracking authorization, which this platform never asks for: it hides it.
class AtTrackingPopupButton final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

struct RectOffsetFloat : Insets {
    float Vertical() const { return Top + Bottom; }
    float Horizontal() const { return Left + Right; }
};

}  // namespace zezavedi
