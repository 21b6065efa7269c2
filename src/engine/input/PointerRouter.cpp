#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <utility>

#include "engine/input/Dispatch.h"

namespace zezavedi {

void PointerRouter::Move(Vec2 point, const Ref<SceneObject>& hit) {
    _event.Delta = point - _event.Position;
    _event.Position = point;
    Hover(hit.Get());

    if (!_press || !_press->Drag || _event.Delta == Vec2(0)) {
        return;
    }
    if (!_event.IsDragging &&
        glm::distance(point, _event.PressPosition) >= IDragHandler::StartThresholdPixels) {
        BeginDrag();
    }
    if (_press && _event.IsDragging) {
        Dispatch(_press->Drag, &IDragHandler::OnDrag, _event);
    }
}

void PointerRouter::BeginDrag() {
    _event.IsDragging = true;
    const Ref<SceneObject> dragged = _press->Drag;
    if (_press->Click != dragged) {
        _press->Click = nullptr;
    }
    if (_press->Press != dragged) {
        Dispatch(std::exchange(_press->Press, nullptr), &IPressHandler::OnPointerUp, _event);
    }
    Dispatch(dragged, &IDragHandler::OnBeginDrag, _event);
}

void PointerRouter::Hover(SceneObject* hit) {
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        now.emplace_back(object);
    }
    const std::vector<Ref<SceneObject>> before = std::exchange(_hovered, now);

    for (const Ref<SceneObject>& object : before) {
        if (std::find(now.begin(), now.end(), object) == now.end()) {
            Dispatch(object, &IHoverHandler::OnPointerExit, _event);
        }
    }
    for (const Ref<SceneObject>& object : now) {
        if (std::find(before.begin(), before.end(), object) == before.end()) {
            Dispatch(object, &IHoverHandler::OnPointerEnter, _event);
        }
    }
}

void PointerRouter::Press(const Ref<SceneObject>& hit) {
    _event.PressPosition = _event.Position;
    const Targets targets{.Press = FindHandling<IPressHandler>(hit.Get()),
                          .Click = FindHandling<IClickHandler>(hit.Get()),
                          .Drag = FindHandling<IDragHandler>(hit.Get())};
    _press = targets;
    Dispatch(targets.Press, &IPressHandler::OnPointerDown, _event);
    Dispatch(targets.Drag, &IDragHandler::OnDragPossible, _event);
}

void PointerRouter::Release(const Ref<SceneObject>& hit) {
    EndPress(hit, false);
}

void PointerRouter::Interrupt() {
    EndPress(nullptr, true);
    Hover(nullptr);
}

void PointerRouter::EndPress(const Ref<SceneObject>& hit, bool interrupted) {
    const std::optional<Targets> targets = std::exchange(_press, std::nullopt);
    if (!targets) {
        return;
    }
    PointerEvent event = _event;
    event.IsInterrupted = interrupted;
    _event.IsDragging = false;

    const bool clicked = targets->Click == FindHandling<IClickHandler>(hit.Get());
    Dispatch(targets->Press, &IPressHandler::OnPointerUp, event);
    if (clicked) {
        Dispatch(targets->Click, &IClickHandler::OnPointerClick, event);
    }
    if (event.IsDragging) {
        Dispatch(targets->Drag, &IDragHandler::OnEndDrag, event);
    }
}

void PointerRouter::Wheel(Vec2 notches, SceneObject* hit) const {
    PointerEvent event = _event;
    event.Wheel = notches;
    Dispatch(FindHandling<IWheelHandler>(hit), &IWheelHandler::OnWheel, event);
}

}  // namespace zezavedi
