#include "shell/panels/MenuQuestions.h"

#include "contracts/Services.h"
#include "contracts/ads/IAds.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"
#include "shell/setup/MatchStart.h"
#include "shell/setup/PopUpViewMenu.h"

namespace zezavedi::game {
namespace {

constexpr float PutAwaySeconds = 0.01F;

ButtonBackController& Navigation() {
    return *ButtonBackController::Instance();
}

}  // namespace

void QuitAppScreen::OnCreate() {
    SlideOut(Object(), *m_MyRectTransform, PutAwaySeconds);
}

void QuitAppScreen::OnEnable() {
    // While the question only puts itself away, the rectangle would flash and count as an impression.
    if (_hasAppeared) {
        QuestionWithMrec::OnEnable();
    }
}

void QuitAppScreen::OnStart() {
    Navigation().quitAppScreen = this;
    // The back key may have been pressed in the preloader, where there was no question to cancel.
    Navigation().DoNothing();
    Quit->Clicked.Add(*this, [this] { callbackQuit(); });
    Cancel->Clicked.Add(*this, [this] { callbackCancel(); });
}

void QuitAppScreen::Appear() {
    _hasAppeared = true;
    Navigation().currentScreen = ScreensZezavedi::QuitAppScreen;
    SlideIn(Object(), *m_MyRectTransform);
}

void QuitAppScreen::Hide() {
    SlideOut(Object(), *m_MyRectTransform);
}

void QuitAppScreen::callbackCancel() {
    Navigation().GoState(ScreensZezavedi::Menu);
    Navigation().DoNothing();
    Hide();
}

void QuitAppScreen::callbackQuit() {
    Navigation().GoState(ScreensZezavedi::Menu);
    Navigation().QuitGame();
}

void QuiteGameScreen::OnCreate() {
    SlideOut(Object(), *m_MyRectTransform, PutAwaySeconds);
}

void QuiteGameScreen::OnEnable() {
    // While the question only puts itself away, the footer would go and come back, and count once more.
    if (_hasAppeared) {
        AdFreePanel::OnEnable();
    }
}

void QuiteGameScreen::OnStart() {
    Continue->Clicked.Add(*this, [this] { callbackContinue(); });
    NewGame->Clicked.Add(*this, [this] { ShowPopUpChoosePlayers(); });
}

void QuiteGameScreen::Appear() {
    _hasAppeared = true;
    Navigation().currentScreen = ScreensZezavedi::ContinueGameScreen;
    SlideIn(Object(), *m_MyRectTransform);
    Services::Ads()->ShowMrec(false);
}

void QuiteGameScreen::Hide() {
    Services::Ads()->HideMrec();
    SlideOut(Object(), *m_MyRectTransform);
}

void QuiteGameScreen::ShowPopUpChoosePlayers() {
    // From a question every transition ends in the menu, and closing the pop-up would then ask to quit.
    Navigation().GoState(ScreensZezavedi::Menu);
    popUpChoosePlayersAndroid->Appear();
    Hide();
}

void QuiteGameScreen::callbackContinue() {
    Navigation().currentScreen = ScreensZezavedi::Game;
    ContinueMatch();
    Hide();
}

void QuiteGameScreen::callbackNewGame() {
    Navigation().currentScreen = ScreensZezavedi::Game;
    StartNewMatch();
    Hide();
}

}  // namespace zezavedi::game
