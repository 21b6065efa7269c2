// The look of the support UI.
#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace zezavedi::engagement {

inline constexpr std::string_view SupportTemplatePath = "Zendesk";

/// A template. The UI starts closed, and its SDK uninitialised.
SceneObject& BuildSupportUi(SceneObject* parent);

}  // namespace zezavedi::engagement
