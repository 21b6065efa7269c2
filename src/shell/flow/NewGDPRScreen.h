// The components of the consent scene, which lasts until the gate before gameplay opens.
#pragma once

#include "engine/async/Task.h"
#include "engine/graphics/Canvas.h"

namespace zezavedi::game {

class NewGDPRScreen final : public Component {
public:
    /// Covers the consent panel for a player who has accepted the terms.
    Ref<SceneObject> hider;

private:
    void OnCreate() override;
    void OnStart() override { ProceedWhenAllowed(); }

    Task<> ProceedWhenAllowed();
};

/// Fits the consent view to a phone's width, or to a tablet's height.
class ConsentScreenArranger final : public Component {
public:
    Ref<Canvas> consentViewCanvasScaler;

private:
    void OnStart() override;
};

}  // namespace zezavedi::game
