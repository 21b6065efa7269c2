// A card along the top of the screen that tells the player something, and lets every touch through.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace zezavedi::device {

struct Notice {
    /// Destroying it closes the notice.
    SceneObject& Overlay;
    /// Takes further widgets, under the text.
    SceneObject& Column;
};

/// Main thread only.
Notice OpenNotice(std::string name, std::string title, std::string text);

/// The same for a notice that closes by itself after a few seconds.
void FlashNotice(std::string name, std::string title, std::string text);

}  // namespace zezavedi::device
