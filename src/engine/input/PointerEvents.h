// Offers an object's pointer events to listeners. It takes them all, so none goes on to an ancestor.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class PointerEvents final : public Component,
                            public IPressHandler,
                            public IClickHandler,
                            public IHoverHandler,
                            public IDragHandler {
public:
    Event<const PointerEvent&> Down;
    Event<const PointerEvent&> Up;
    Event<const PointerEvent&> Clicked;
    Event<const PointerEvent&> Entered;
    Event<const PointerEvent&> Exited;
    Event<const PointerEvent&> DragBegan;
    Event<const PointerEvent&> Dragged;
    Event<const PointerEvent&> DragEnded;

private:
    void OnPointerDown(const PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked.Raise(event); }
    void OnPointerEnter(const PointerEvent& event) override { Entered.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(const PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded.Raise(event); }
};

}  // namespace zezavedi
