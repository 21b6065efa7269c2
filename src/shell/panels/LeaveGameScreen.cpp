#include "shell/panels/LeaveGameScreen.h"

#include "engine/scene/Scenes.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/panels/PanelMotion.h"
#include "shell/themes/ThemePopup.h"

namespace zezavedi::game {

void LeaveGameScreen::Appear() {
    BlockTable(true);
    ButtonBackController::Instance()->currentScreen = ScreensZezavedi::QuitGameScreen;
    ScaleIn(Object(), *panelVew);
}

void LeaveGameScreen::Hide() {
    ButtonBackController::Instance()->currentScreen = ScreensZezavedi::Game;
    // The back key asks this over the theme chooser too, which goes on blocking the table.
    ScaleOut(Object(), *panelVew, [] { BlockTable(Scenes::Find<ThemePopup>() != nullptr); });
}

}  // namespace zezavedi::game
