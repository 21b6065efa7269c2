// Finding objects and components.
#pragma once

#include <string_view>

#include "engine/scene/Scenes.h"

namespace zezavedi::SceneObjectExtensions {

/// The object itself or its first active descendant of that name, depth first. Null when there is none.
inline SceneObject* FindChildByName(SceneObject* object, std::string_view name) {
    if (object == nullptr || name.empty()) {
        return nullptr;
    }
    const auto hasName = [name](const SceneObject& candidate) { return candidate.Name() == name; };
    return hasName(*object) ? object : object->FindFirst(hasName);
}

/// Among all active objects.
inline SceneObject* FindSceneObjectByName(std::string_view name) {
    return name.empty() ? nullptr : Scenes::FindObject(name);
}

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    T* existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

}  // namespace zezavedi::SceneObjectExtensions
