// Floats over everything and shows the frame rate, the longest frame and the memory in use.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi {

class Label;

class PerformanceOverlay final : public Component {
public:
    /// Destroy the object to remove it.
    static SceneObject& Create();

    explicit PerformanceOverlay(Label& text);

private:
    struct Sample {
        int Frames = 0;
        float Seconds = 0;
        float LongestFrameSeconds = 0;
    };

    void Update() override;

    Ref<Label> _text;
    Sample _sample;
};

}  // namespace zezavedi
