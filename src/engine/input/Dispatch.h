// Finds the components that handle an event, and calls them.
#pragma once

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

/// The object or its nearest ancestor that has an active `Handler`; null when none has.
template <class Handler>
SceneObject* FindHandling(SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActive() && dynamic_cast<Handler*>(component.get())) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Calls each of the object's `Handler`s, any of which may destroy the object or change its components.
template <class Handler, class... Parameters, class... Arguments>
void Dispatch(const Ref<SceneObject>& object, Search search, void (Handler::*callback)(Parameters...),
              const Arguments&... arguments) {
    if (!object) {
        return;
    }
    std::vector<Ref<Component>> components;
    for (const auto& component : object->Components()) {
        components.emplace_back(*component);
    }
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && (component->IsActive() || search == Search::IncludeInactive)) {
            Guarded([&] { (handler->*callback)(arguments...); });
        }
    }
}

template <class Handler, class... Parameters, class... Arguments>
void Dispatch(const Ref<SceneObject>& object, void (Handler::*callback)(Parameters...),
              const Arguments&... arguments) {
    Dispatch(object, Search::ActiveOnly, callback, arguments...);
}

}  // namespace zezavedi
