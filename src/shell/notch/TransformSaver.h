// Records the rectangles of a whole screen, so that they can be imposed on it on notched devices.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

struct TransformInfo {
    Vec2 pivot{};
    Vec2 anchoredPosition{};
    Vec2 anchorMax{};
    Vec2 anchorMin{};
    Vec2 offsetMax{};
    Vec2 offsetMin{};
    Vec2 sizeDelta{};
};

struct TransformData {
    /// The screen's own rectangle and those of all its descendants, depth first.
    std::vector<TransformInfo> tInfos;
};

class TransformSaver final : public Component {
public:
    std::shared_ptr<TransformData> SOData;

    /// Records into data that is empty, and imposes any other. Entries beyond the screen's are skipped.
    void DoTheStuff();
};

}  // namespace zezavedi::game
