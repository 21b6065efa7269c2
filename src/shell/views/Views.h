// The builders of the shell's panels. Each adds one, hidden, over those already on the canvas.
#pragma once

#include "shell/results/UtilityPanels.h"

namespace zezavedi {
class SceneObject;
}

namespace zezavedi::game {

class FinalGameScreen;
class FinalMatchScreen;
class Game;
class LayoutVessra;
class ThemePopup;

/// In the game scene the settings also offer to start again.
enum class Host { Menu, Game };

/// Adds the settings and all that opens from them, on a canvas of their own, and gives the layout its share.
UtilityPanels AddUtilityPanels(LayoutVessra& layout, Host host, int sortingOrder);

ScoresAndRulesScreen& AddRulesPage(SceneObject& canvas);
StatisticsScreen& AddStatisticsPage(SceneObject& canvas);
LegalUi& AddLegalPage(SceneObject& canvas);
ThemePopup& AddThemeChooser(SceneObject& canvas, LayoutVessra& layout);
PopUpViewMenu& AddNewGamePopUp(SceneObject& canvas);

/// `table` is an object on the canvas that follows the camera.
FinalMatchScreen& AddRoundResult(SceneObject& canvas, Game& game, const UtilityPanels& utilities,
                                 SceneObject& table);
FinalGameScreen& AddMatchResult(SceneObject& canvas, Game& game, const UtilityPanels& utilities);

/// Makes a button open the settings, and gives it the reminder's marker.
void MakeSettingsButton(SceneObject& button, Settings& settings);

}  // namespace zezavedi::game
