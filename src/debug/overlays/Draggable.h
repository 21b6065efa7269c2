// Elements of an overlay canvas that follow the finger, with their pivot under it.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

class Button;
class Canvas;

class DraggableElement : public Component, public IDragHandler {
public:
    /// Whether it finds its canvas by itself, when it is created.
    bool AutoSetup = true;
    bool IsDragged = false;

    void Setup(Canvas& canvas);
    /// In screen pixels. A plain element may go anywhere.
    virtual Vec2 RestrictPositionToScreen(Vec2 position) const { return position; }
    void MoveTo(Vec2 position);

private:
    void OnCreate() override;
    void OnBeginDrag(const PointerEvent& /*event*/) override { IsDragged = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { IsDragged = false; }

    Ref<Canvas> _canvas;
};

/// It stays wholly on the screen, and the release that ends a drag is no tap.
class DraggableButton final : public DraggableElement {
public:
    /// The button is on the same object, whose pivot is its centre.
    explicit DraggableButton(Button& button);

    void SetOnClick(Action onClick) { _onClick = std::move(onClick); }
    Vec2 RestrictPositionToScreen(Vec2 position) const override;

private:
    void OnButtonClicked() const;

    Action _onClick;
};

}  // namespace zezavedi
