/*
 * Shows and hides the pop-up in which a match is set up. The labels and the previous score are set
 * before it scales in, so it never opens with old values.
 */
#include "shell/setup/PopUpViewMenu.h"

#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"
#include "shell/setup/TogglesScoreLimitMenu.h"

namespace zezavedi::game {

void PopUpViewMenu::Appear() {
    togglesScoreLimitMenu->SetToggleTextLabels();
    togglesScoreLimitMenu->SetForPreviousScore();
    ButtonBackController::Instance()->GoState(ScreensZezavedi::SettingsPage2);
    ScaleIn(Object(), *panelView);
}

void PopUpViewMenu::AppearForTwoPlayers() {
    ShrinkAndCentralizeWindowForOnlyTwoPlayersMode();
    Appear();
}

// Sets fixed sizes and positions, so repeated calls give the same layout.
void PopUpViewMenu::ShrinkAndCentralizeWindowForOnlyTwoPlayersMode() {
    if (NumberOfPlayersSelectionWindow) {
        NumberOfPlayersSelectionWindow->SetLocalScale(0);
    }
    PopUpViewWindow->SetSizeDelta(sizeForShrikedPopWindow);
    CloseButtonRectTransform->SetAnchoredPosition({220, 180});
    ScoreSelectionWindow->SetAnchoredPosition({0, 110});
    ButtonPlayView->SetAnchoredPosition({0, -100});
}

// Leaves the back key's state alone; HideWithBackEvent is the one that updates it.
void PopUpViewMenu::Hide() {
    ScaleOut(Object(), *panelView);
}

void PopUpViewMenu::HideWithBackEvent() {
    ButtonBackController::Instance()->CheckBackState();
    Hide();
}

}  // namespace zezavedi::game
