// A piece of behaviour or appearance on a scene object.
#pragma once

#include "engine/base/Ref.h"

namespace zezavedi {

class SceneObject;

/// What a callback throws is logged. The constructor runs before the component has its object.
class Component : public Owner {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActive() const { return _running; }

    /// Removes this component alone, at once.
    void DestroyComponent();

protected:
    Component() = default;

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
