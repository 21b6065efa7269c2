// Keeps its object turning, also while the game is paused.
#pragma once

#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::style {

class ImageRotator final : public Component {
public:
    /// A negative speed is clockwise.
    explicit ImageRotator(float degreesPerSecond = -120) : _speed(degreesPerSecond) {}

private:
    void Update() override {
        Object().SetLocalRotation(Object().LocalRotation() + _speed * Time::UnscaledDelta());
    }

    float _speed;
};

}  // namespace zezavedi::style
