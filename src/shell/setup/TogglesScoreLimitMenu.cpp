/*
 * Translates between toggle positions and targets: position i of the score toggles stands for
 * entry i of the current mode's list. SetForPreviousScore turns stored values into selected
 * toggles, and SetValuesForNewGame reads the score toggles back and passes the target to
 * ScoreLimit, which stores it. The mode is looked up afresh at each step, so it must not change
 * between filling the labels and reading the selection.
 */
#include "shell/setup/TogglesScoreLimitMenu.h"

#include <algorithm>

#include "core/description/Description.h"
#include "engine/platform/Preferences.h"
#include "game/model/PlayerConfiguration.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::game {
namespace {

constexpr int FallbackTarget = 100;
constexpr int TwoPlayers = 0;
constexpr int FourPlayers = 1;

GameModes Mode() {
    return PlayerConfiguration::GetGameMode();
}

std::string PlayersKey() {
    return "TogglePlayersSelection" + EnumName(Mode());
}

}  // namespace

void TogglesScoreLimitMenu::SetToggleTextLabels() {
    if (const std::optional<TargetScores> targets = TargetsOf(Mode())) {
        for (std::size_t index = 0; index < targets->size(); ++index) {
            toggleTexts[index]->SetText(std::to_string((*targets)[index]));
        }
    }
}

void TogglesScoreLimitMenu::SetForPreviousScore() {
    HandlePlayersSelection();
    SelectStoredTarget();
}

void TogglesScoreLimitMenu::HandlePlayersSelection() {
    // The player count is kept per mode; anything other than FourPlayers, such as the 0 of
    // TwoPlayers, selects two.
    const bool isFour = Preferences::GetInt(PlayersKey()) == FourPlayers;
    togglesPlayers[TwoPlayers]->SetOn(!isFour);
    togglesPlayers[FourPlayers]->SetOn(isFour);
}

void TogglesScoreLimitMenu::SelectStoredTarget() {
    constexpr std::size_t Middle = 1;
    if (const std::optional<TargetScores> targets = TargetsOf(Mode())) {
        const auto* stored = std::ranges::find(*targets, ScoreLimit::LoadAndGetMaxScore(Mode()));
        // The distance from the start of the list is the toggle's position: 200 in DRAW selects
        // the third. A value outside the list, such as 0 before the first choice, selects the
        // middle one.
        togglesScores[stored == targets->end() ? Middle : stored - targets->begin()]->SetOn(true);
    }
}

int TogglesScoreLimitMenu::TargetAt(std::size_t index) {
    const std::optional<TargetScores> targets = TargetsOf(Mode());
    return targets ? targets->at(index) : FallbackTarget;
}

int TogglesScoreLimitMenu::SelectedTarget() const {
    for (std::size_t index = 0; index < togglesScores.size(); ++index) {
        // The lowest toggle that is on decides.
        if (togglesScores[index]->IsOn()) {
            return TargetAt(index);
        }
    }
    return FallbackTarget;
}

void TogglesScoreLimitMenu::SetValuesForNewGame() {
    ScoreLimit::Instance()->CheckIsValid(Mode(), SelectedTarget());
    TogglePlayersSelectionCall2Players();
}

void TogglesScoreLimitMenu::TogglePlayersSelectionCall2Players() {
    Preferences::SetInt(PlayersKey(), TwoPlayers);
}

void TogglesScoreLimitMenu::ResetToggles() {
    // Either group may be unset: a menu without a choice of players has only the score group.
    for (const Ref<ToggleGroup>& group : {toggleGroupPlayer, toggleGroupScore}) {
        if (group) {
            group->SetAllTogglesOff();
        }
    }
}

void TogglesScoreLimitMenuVessra::SetValuesForNewGame() {
    // Stores the target directly, without the comparison with the mode's list that the base class
    // gets from CheckIsValid.
    ScoreLimit::Instance()->SetMaximumScore(SelectedTarget(), Mode());
    TogglePlayersSelectionCall2Players();
}

}  // namespace zezavedi::game
