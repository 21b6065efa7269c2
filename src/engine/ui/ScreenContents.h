// A description of what is on the screen, for whoever plays without eyes: the driver and the tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi {

struct VisibleObject {
    Ref<SceneObject> Object;
    std::string Path;
    /// In screen pixels.
    Rect Bounds;
    /// The part of the bounds that is on the screen and not clipped.
    Rect Shown;
    /// As it reads, without markup.
    std::optional<std::string> Text;
    /// The picture's name.
    std::optional<std::string> Image;
    std::optional<bool> Interactable;
};

/// The active objects that have some area on the screen and are not faded out, in the order of the scene
/// tree. One that lies behind another counts.
std::vector<VisibleObject> ListVisibleObjects();

}  // namespace zezavedi
