// The start scene: it waits until the services that the next scene needs exist, and then loads that scene.
#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zezavedi {

class Camera;

class NextSceneLoader : public Component {
public:
    /// The camera's object is activated only if the core configuration asks for it.
    explicit NextSceneLoader(Camera& camera);

private:
    void OnStart() override;
    Task<> LoadWhenReady();

    Ref<Camera> _camera;
};

void BuildStartScene();

}  // namespace zezavedi
