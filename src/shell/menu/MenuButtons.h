// The buttons that lead into a match: one for each mode, and the new-game pop-up's play button.
#pragma once

#include "engine/graphics/Label.h"
#include "game/model/GameModes.h"

namespace zezavedi::game {

class PopUpViewMenu;
class QuiteGameScreen;
class TogglesScoreLimitMenu;

class ButtonPlayModeVessra final : public Component {
public:
    Ref<Label> textComponent;
    Ref<TogglesScoreLimitMenu> togglesScoreLimitMenu;

    /// Names the current mode on the button.
    void CheckMode();
    /// Starts a match to the selected target; in the game scene, only if the player gives up the live one.
    void Click();

private:
    void OnEnable() override { CheckMode(); }

    void CallQuestionToStartGame();
    void callbackNewGame();
};

/// The button of one mode.
class ButtonMenuVessra final : public Component {
public:
    explicit ButtonMenuVessra(GameModes mode) : _mode(mode) {}

    Ref<QuiteGameScreen> quitGameScreen;
    Ref<PopUpViewMenu> popUpChoosePlayersAndroid;
    Ref<ButtonPlayModeVessra> m_ButtonPlayMode;

    /// Switches to the mode, and offers its saved match or else a new one.
    void CallNativePopUp();
    void ShowPopUpChoosePlayers();
    /// Opens the saved match without the question.
    void callbackContinue();

private:
    GameModes _mode;
};

}  // namespace zezavedi::game
