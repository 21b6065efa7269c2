/*
 * Lets an object follow the pointer: each drag event turns the screen point into a world position
 * on the canvas, and `MoveTo` passes it through the virtual restriction before it is applied.
 */
#include "debug/overlays/Draggable.h"

#include "engine/base/Log.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"

namespace zezavedi {

void DraggableElement::Setup(Canvas& canvas) {
    _canvas = canvas;
}

void DraggableElement::MoveTo(Vec2 position) {
    Object().SetPosition(Vec3(RestrictPositionToScreen(position), 0));
}

void DraggableElement::OnCreate() {
    if (!AutoSetup) {
        return;
    }
    if (auto* canvas = Object().GetInParents<Canvas>()) {
        Setup(*canvas);
    } else {
        Log::Info("Failed to Automatically Setup Draggable Element {}", Object().Name());
    }
}

void DraggableElement::OnDrag(const PointerEvent& event) {
    if (_canvas) {
        const SceneObject& area = _canvas->Object();
        MoveTo(area.ToWorld(ScreenToLocal(area, event.Position)));
    }
}

DraggableButton::DraggableButton(Button& button) {
    button.Clicked.Add(*this, [this] { OnButtonClicked(); });
}

// A button 100 pixels wide on a 1080 pixel screen keeps its centre between 50 and 1030. The lower
// bound is applied last, so it wins for a button larger than the screen.
Vec2 DraggableButton::RestrictPositionToScreen(Vec2 position) const {
    const Vec2 half = ScreenRectOf(Object()).Size() / 2.0F;
    return glm::max(half, glm::min(position, Screen::Size() - half));
}

void DraggableButton::OnButtonClicked() const {
    // Relies on the click arriving before `OnEndDrag` clears the flag.
    if (!IsDragged && _onClick) {
        _onClick();
    }
}

}  // namespace zezavedi
