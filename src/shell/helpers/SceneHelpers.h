// Small aids that any scene may use.
#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
class Camera;
}

namespace zezavedi::game {

namespace CameraHelper {

/// The main camera as it was first found, for as long as that lives; null when the scene has none.
Camera* Main();

}  // namespace CameraHelper

/// Despite its name, keeps its object only on devices that have the studio's test app.
class DisableObjectIfTestAppInstalled final : public Component {
    void OnStart() override;
};

/// Moves a rectangle of the performance overlay below the top notch.
class OverlayCustomPositioning final : public Component {
public:
    Ref<SceneObject> rectToAdjust;

private:
    void OnStart() override;
};

/// Opens the link that is clicked in the rich text on its object.
class SimpleOpenHyperlinks final : public Component, public IClickHandler {
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace zezavedi::game
