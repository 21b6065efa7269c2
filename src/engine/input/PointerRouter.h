// Turns the pointer's movements into hovers, presses, clicks and drags of scene objects.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

/// `hit` is the object that the pointer is over, or null.
class PointerRouter {
public:
    Vec2 Position() const { return _event.Position; }
    bool IsPressed() const { return _press.has_value(); }

    void Move(Vec2 point, const Ref<SceneObject>& hit);
    void Hover(SceneObject* hit);
    void Press(const Ref<SceneObject>& hit);
    void Release(const Ref<SceneObject>& hit);
    void Interrupt();
    void Wheel(Vec2 notches, SceneObject* hit) const;

private:
    /// Who gets the rest of a press. They are fixed when it begins, wherever they are moved to meanwhile.
    struct Targets {
        Ref<SceneObject> Press;
        Ref<SceneObject> Click;
        Ref<SceneObject> Drag;
    };

    void BeginDrag();
    void EndPress(const Ref<SceneObject>& hit, bool interrupted);

    PointerEvent _event;
    std::optional<Targets> _press;
    std::vector<Ref<SceneObject>> _hovered;
};

}  // namespace zezavedi
