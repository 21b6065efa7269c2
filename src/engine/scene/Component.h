// A piece of behaviour or appearance on a scene object.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"

namespace zezavedi {

class SceneObject;

/// What drawing, and finding what a touch meets, make of a component. It is fixed by the component's kind,
/// so that a walk of the scene reads it from each component instead of asking each for its class.
enum class DrawingRole : std::uint8_t { None, Canvas, Group, Mask, Graphic };

/// What a callback throws is logged. The constructor runs before the component has its object.
class Component : public Owner {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActive() const { return _running; }
    DrawingRole RoleInDrawing() const { return _drawingRole; }

    /// Removes this component alone, at once.
    void DestroyComponent();

protected:
    Component() = default;
    explicit Component(DrawingRole role) : _drawingRole(role) {}

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to the component and its relatives still hold during the call.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;

    // Overriders cannot call these two, so reaching one proves that it need never be called again.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    void Refresh();
    void Shutdown();

    SceneObject* _object = nullptr;
    const DrawingRole _drawingRole = DrawingRole::None;
    bool _enabled = true;
    bool _deferred = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _ending = false;
    bool _updates = true;
    bool _lateUpdates = true;
};

}  // namespace zezavedi
