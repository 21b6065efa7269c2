// The base of the game scene's pop-ups: they grow from nothing, and keep the footer away.
#pragma once

#include "engine/base/Event.h"
#include "shell/panels/AdFreePanel.h"

namespace zezavedi::game {

class GameScreen : public AdFreePanel {
public:
    GameScreen() : AdFreePanel("Popup On Screen", BannedAds::Footer) {}

    /// The part that is scaled.
    Ref<SceneObject> panelView;

    virtual void Appear(Action afterShowAction = {});
    virtual void Hide();
};

}  // namespace zezavedi::game
