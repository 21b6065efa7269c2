/*
 * Opens and closes the pages over the settings, and keeps the back key's state in step with them.
 * Appearing sets the state at once, while hiding steps it back only after the page has scaled out.
 * The statistics page also rereads its numbers on each appearance, so that they include matches
 * played since.
 */
#include "shell/panels/InformationPages.h"

#include <fmt/core.h>

#include "core/description/Description.h"
#include "engine/graphics/Label.h"
#include "game/save/Statistics.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/helpers/StringIdsExtentions.h"
#include "shell/panels/PanelMotion.h"

namespace zezavedi::game {

void InformationPage::Appear() {
    ButtonBackController::Instance()->GoState(ScreensZezavedi::SettingsPage2);
    ScaleIn(Object(), *panelView);
}

void InformationPage::Hide() {
    ScaleOut(Object(), *panelView, [] {
        // A page that was opened from the menu has stepped back there already.
        ButtonBackController& navigation = *ButtonBackController::Instance();
        if (ButtonBackScreens::isPage2(navigation.currentScreen)) {
            navigation.GoSettingsPage1();
        }
    });
}

void InformationPage::HideWithBackEvent() {
    // Navigation goes first, so that the callback in Hide sees the state that this leaves behind.
    ButtonBackController::Instance()->CheckBackState();
    Hide();
}

bool InformationPage::GetIfActive() const {
    // Stays true while the page scales out, as it is deactivated only at the end of that motion.
    return Object().IsActiveSelf();
}

void StatisticsScreen::Appear() {
    LoadAndSetValues();
    InformationPage::Appear();
}

void StatisticsScreen::LoadAndSetValues() {
    for (const GameModes mode : EnumValues<GameModes>()) {
        SetValues(mode);
    }
}

void StatisticsScreen::SetValues(GameModes mode) {
    const auto write = [](Label& label, StringIds name, int number, StringIds unit) {
        label.SetText(fmt::format("{}: {} {}", L(name), number, L(unit)));
    };
    // The getters below take no mode, so the mode has to be loaded before they are read.
    Statistics::LoadStatistics(mode);
    // The mode's value is the index. There are three entries, and at() throws for a mode beyond
    // them.
    const Lines& lines = LinesOfMode.at(static_cast<std::size_t>(mode));
    write(*lines.t_games_played, StringIds::GamesPlayed, Statistics::GetGamesPlayed(), StringIds::Times);
    write(*lines.t_games_won, StringIds::GamesWon, Statistics::GetGamesWon(), StringIds::Times);
    write(*lines.t_games_lost, StringIds::GamesLost, Statistics::GetGamesLost(), StringIds::Times);
    write(*lines.t_high_score, StringIds::HighScore, Statistics::GetHighScore(), StringIds::Points);
}

}  // namespace zezavedi::game
