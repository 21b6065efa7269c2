// What covers the game while a service waits for something outside it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::style {

/// A template. For as long as its object is active, the game gets no input.
SceneObject& BuildLoadingScreen(SceneObject* parent);

}  // namespace zezavedi::style
