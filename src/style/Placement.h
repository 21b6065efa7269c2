// Where a widget goes in its parent, as one value, so that a screen's builder reads as a list of its parts.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace zezavedi::style {

/// The default fills the parent.
struct Placement {
    Vec2 AnchorMin{0};
    Vec2 AnchorMax{1};
    Vec2 Pivot{0.5F};
    Vec2 Position{};
    Vec2 SizeDelta{};

    void ApplyTo(Transform& transform) const;
};

/// Pinned to a point of the parent, with the same point of its own.
Placement At(Vec2 anchor, Vec2 position, Vec2 size);
/// With its centre at that distance from a point of the parent.
Placement Around(Vec2 anchor, Vec2 position, Vec2 size);
Placement Centered(Vec2 size, Vec2 position = {});
Placement Fill(Insets margins = {});
/// As wide as the parent less a margin on each side, at a distance from its top or its bottom.
Placement FromTop(float distance, float height, float margin = 0);
Placement FromBottom(float distance, float height, float margin = 0);

/// An empty child.
SceneObject& AddBox(SceneObject& parent, std::string name, const Placement& placement = {});

}  // namespace zezavedi::style
