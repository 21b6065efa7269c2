/*
 * Leads from a mode's button to a match. The mode's button stores the mode, loads its score limit
 * and looks for a saved game; one in progress brings up the quit-game screen, and otherwise the
 * pop-up for choosing players appears. The play button then applies the selected target and starts
 * the match, after a question if the game scene is open.
 */
#include "shell/menu/MenuButtons.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/flow/Game.h"
#include "game/model/PlayerConfiguration.h"
#include "game/save/SaveLoad.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/Loader.h"
#include "shell/helpers/StringIdsExtentions.h"
#include "shell/panels/MenuQuestions.h"
#include "shell/settings/SoundManager.h"
#include "shell/setup/MatchStart.h"
#include "shell/setup/PopUpViewMenu.h"
#include "shell/setup/ScoreLimit.h"
#include "shell/setup/TogglesScoreLimitMenu.h"

namespace zezavedi::game {
namespace {

// Any mode without a case of its own gets the fives title, so a new mode needs a case here.
StringIds TitleOf(GameModes mode) {
    switch (mode) {
        case GameModes::BLOCK: return StringIds::BlockZezavedi;
        case GameModes::DRAW: return StringIds::DrawZezavedi;
        default: return StringIds::ZezavediAllFives;
    }
}

}  // namespace

void ButtonPlayModeVessra::CheckMode() {
    textComponent->SetText(L(TitleOf(PlayerConfiguration::GetGameMode())));
}

void ButtonPlayModeVessra::Click() {
    SoundManager::Instance()->PlayClick();
    CallQuestionToStartGame();
}

void ButtonPlayModeVessra::CallQuestionToStartGame() {
    if (Scenes::CurrentName() != SceneNames::Game) {
        callbackNewGame();
        return;
    }
    const auto giveUp = [this] {
        // The live match has the rest of this frame, and must not move in it.
        Tweens::CancelAll();
        callbackNewGame();
    };
    // The answer comes later and giveUp captures this, so WhileAlive ties the callback to the
    // button's lifetime. Cancel leaves the live match and its target as they are.
    BridgeGameLib::ShowQuestionAlert("", L(StringIds::AskToContinueScore), L(StringIds::StartNew),
                                     WhileAlive(*this, giveUp), L(StringIds::Cancel), [] {});
}

void ButtonPlayModeVessra::callbackNewGame() {
    // Not before the answer: the live match plays to the stored target too.
    togglesScoreLimitMenu->SetValuesForNewGame();
    StartNewMatch();
}

void ButtonMenuVessra::CallNativePopUp() {
    // Comes before CheckMode, which reads the mode back from the configuration to title the play
    // button.
    PlayerConfiguration::SetGameMode(_mode);
    ScoreLimit::Instance()->LoadModeScore(_mode);
    m_ButtonPlayMode->CheckMode();
    SoundManager::Instance()->PlayClick();

    std::optional<GameState> saved = SaveLoad::Load();
    // A saved match that is already over is treated like no save: the current state is cleared and
    // a new match is offered.
    if (saved && IsInProgress(*saved)) {
        Game::SetCurrentState(std::move(saved));
        quitGameScreen->Appear();
    } else {
        Game::SetCurrentState(std::nullopt);
        ShowPopUpChoosePlayers();
    }
}

void ButtonMenuVessra::ShowPopUpChoosePlayers() {
    popUpChoosePlayersAndroid->Appear();
}

void ButtonMenuVessra::callbackContinue() {
    ContinueMatch();
}

}  // namespace zezavedi::game
