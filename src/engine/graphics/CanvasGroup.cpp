/*
 * Asks for a redraw when a group's alpha changes or the group is switched on or off, and searches
 * upwards for a group that forbids interaction.
 */
#include "engine/graphics/CanvasGroup.h"

#include <utility>

#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    // A disabled group forbids nothing, and the search goes on above it.
    if (group && group->IsEnabled() && !group->IsInteractable()) {
        return false;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::exchange(_alpha, alpha) != alpha && IsActive()) {
        Screen::Invalidate();
    }
}

void CanvasGroup::OnEnable() {
    Screen::Invalidate();
}

void CanvasGroup::OnDisable() {
    Screen::Invalidate();
}

}  // namespace zezavedi
