// The new-game pop-up, in which the player chooses the target.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

class TogglesScoreLimitMenu;

class PopUpViewMenu final : public Component {
public:
    static constexpr Vec2 sizeForShrikedPopWindow{566, 457};

    Ref<SceneObject> panelView;
    Ref<SceneObject> PopUpViewWindow;
    Ref<SceneObject> CloseButtonRectTransform;
    /// Absent where there is no choice of players.
    Ref<SceneObject> NumberOfPlayersSelectionWindow;
    Ref<SceneObject> ScoreSelectionWindow;
    Ref<SceneObject> ButtonPlayView;
    Ref<TogglesScoreLimitMenu> togglesScoreLimitMenu;

    void Appear();
    void AppearForTwoPlayers();
    void ShrinkAndCentralizeWindowForOnlyTwoPlayersMode();
    void Hide();
    /// For the pop-up's own close button.
    void HideWithBackEvent();
    bool GetIfActive() const { return Object().IsActiveSelf(); }
};

/// Opens the pop-up from the game scene's settings.
class ScoreSelectionVessra final : public Component {
public:
    Ref<PopUpViewMenu> AndroidPopUP;

    void Click() { AndroidPopUP->Appear(); }
};

}  // namespace zezavedi::game
