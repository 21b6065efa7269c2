// The interfaces by which a component receives input. An event goes to the topmost graphic that takes
// touches, and from there up to the nearest object with an active component that handles it.
#pragma once

#include <string_view>

#include "engine/input/Input.h"

namespace zezavedi {

struct PointerEvent {
    Vec2 Position{};
    /// The movement since the previous event.
    Vec2 Delta{};
    Vec2 PressPosition{};
    /// Notches, in a wheel event.
    Vec2 Wheel{};
    /// The press has turned into a drag.
    bool IsDragging = false;
    /// The system ended the press, not the player: the program went to the background, say.
    bool IsInterrupted = false;
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; also when the press becomes a drag of another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;

    /// Pressed and released over this object, with no drag of another object between. It comes after the
    /// release and before the end of the object's own drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these events reach every ancestor of what the pointer is over.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class IDragHandler {
public:
    static constexpr float StartThresholdPixels = 10;

    virtual ~IDragHandler() = default;

    /// At the press, which may or may not become a drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    /// The first `OnDrag` follows at once, with the same event.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Lets an object be the selection, which receives what is typed.
class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;

    /// Whether a press selects the object.
    virtual bool IsSelectedByPress() const { return true; }

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(EditKey /*key*/) {}
    /// True when the back key has been used up, so that the game does not see it.
    virtual bool OnBack() { return false; }
};

}  // namespace zezavedi
