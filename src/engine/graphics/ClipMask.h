// Cuts off, for the eye and the pointer, whatever of its object's descendants lies outside the upright box
// around the object's rectangle.
#pragma once

#include "engine/scene/Component.h"

namespace zezavedi {

class ClipMask : public Component {
public:
    ClipMask() : Component(DrawingRole::Mask) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zezavedi
