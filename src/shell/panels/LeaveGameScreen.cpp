#include "shell/panels/LeaveGameScreen.h"

#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"

namespace zezavedi::game {

void LeaveGameScreen::Appear() {
    BlockTable(true);
    ButtonBackController::Instance()->currentScreen = ScreensZezavedi::QuitGameScreen;
    ScaleIn(Object(), *panelVew);
}

void LeaveGameScreen::Hide() {
    ButtonBackController::Instance()->currentScreen = ScreensZezavedi::Game;
    ScaleOut(Object(), *panelVew, [] { BlockTable(false); });
}

}  // namespace zezavedi::game
