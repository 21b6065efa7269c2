// Templates: functions that build a small tree of objects, whole, before any of its components wakes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace zezavedi {

/// Builds under the given parent, or as a root, and returns the top object.
using Template = std::function<SceneObject&(SceneObject* parent)>;

/// Runs `build`. The components that it adds are created and enabled when it returns, in the order added, so
/// each finds its fields set and its neighbours there. Calls may nest; the outermost one wakes them all.
void BuildWhole(const std::function<void()>& build);

SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// Templates that are known by a resource path.
namespace Templates {

void Register(std::string path, Template source);
/// An empty function when the path is unknown.
Template Find(std::string_view path);

}  // namespace Templates

}  // namespace zezavedi
