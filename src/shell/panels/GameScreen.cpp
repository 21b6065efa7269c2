/*
 * Runs a pop-up through the scaling motion, passing on the callback for the end of its arrival.
 */
#include "shell/panels/GameScreen.h"

#include "shell/panels/PanelMotion.h"

namespace zezavedi::game {

void GameScreen::Appear(Action afterShowAction) {
    ScaleIn(Object(), *panelView, std::move(afterShowAction));
}

void GameScreen::Hide() {
    ScaleOut(Object(), *panelView);
}

}  // namespace zezavedi::game
