// The menu's two questions. They are built active, so that they start, and then put themselves away.
#pragma once

#include "engine/ui/Button.h"
#include "shell/panels/AdFreePanel.h"

namespace zezavedi::game {

class PopUpViewMenu;

/// Whether to quit the application.
class QuitAppScreen final : public QuestionWithMrec {
public:
    QuitAppScreen() : QuestionWithMrec("Quit App On Screen") {}

    Ref<SceneObject> m_MyRectTransform;
    Ref<Button> Cancel;
    Ref<Button> Quit;

    void Appear();
    void Hide();
    void callbackCancel();
    void callbackQuit();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    bool _hasAppeared = false;
};

/// Whether to continue the saved match or to start a new one.
class QuiteGameScreen final : public AdFreePanel {
public:
    QuiteGameScreen() : AdFreePanel("Quit Game On Screen", BannedAds::Footer) {}

    Ref<SceneObject> m_MyRectTransform;
    Ref<Button> NewGame;
    Ref<Button> Continue;
    Ref<PopUpViewMenu> popUpChoosePlayersAndroid;

    void Appear();
    void Hide();
    void ShowPopUpChoosePlayers();
    void callbackContinue();
    /// A new match without the choice of target.
    void callbackNewGame();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    bool _hasAppeared = false;
};

}  // namespace zezavedi::game
