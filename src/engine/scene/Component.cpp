/*
 * Turns a component's flags into its callbacks. Refresh compares the state that should hold with
 * the state last reported, so enabling, activation and destruction all go through it, and Shutdown
 * calls OnDestroy only where OnCreate was called.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneRuntime.h"

namespace zezavedi {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled && _object) {
        Refresh();
    }
}

void Component::DestroyComponent() {
    if (!IsAlive() || std::exchange(_ending, true)) {
        return;
    }
    Refresh();
    Shutdown();
    EndLife();

    auto& siblings = _object->_components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Retire keeps the memory until FinishDestruction, so a component may destroy itself from its
    // own callback.
    SceneRuntime::Instance().Retire(std::move(*self));
    siblings.erase(self);
}

// Each callback may change what is asked for, so every step looks at the state afresh.
void Component::Refresh() {
    const auto isAwake = [this] { return !_deferred && !_ending && _object->IsActiveInHierarchy(); };
    if (isAwake() && !std::exchange(_created, true)) {
        Guarded([this] { OnCreate(); });
    }

    const bool running = isAwake() && _enabled;
    // Stored before the callback runs, so a nested Refresh from inside it reports only a further
    // change.
    if (std::exchange(_running, running) == running) {
        return;
    }
    if (running && !_started) {
        SceneRuntime::Instance().RequestStart(*this);
    }
    Guarded([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::Shutdown() {
    if (std::exchange(_created, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

}  // namespace zezavedi
