/*
 * Leads into the game scene, either with the saved match or with a new one. Each way sets the back
 * key's state to the game and ends by loading the scene.
 */
#include "shell/setup/MatchStart.h"

#include <algorithm>

#include "game/flow/Game.h"
#include "game/model/PlayerConfiguration.h"
#include "game/save/Statistics.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/flow/Loader.h"

namespace zezavedi::game {

// With a score_max of 100, scores of 95 and 60 are in progress and 100 and 60 are not. A score_max
// of zero or less sets no target, so only game_over decides.
bool IsInProgress(const GameState& state) {
    const int leadingScore = std::max(state.score_player_one, state.score_player_two);
    return !state.game_over && (state.score_max <= 0 || leadingScore < state.score_max);
}

void ContinueMatch() {
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Game);
    BridgeGameLib::Instance()->RequestStartGameInterstitial();
    Loader::Instance()->LoadGame();
}

void StartNewMatch() {
    BridgeGameLib::Instance()->RequestStartGameInterstitial();
    ReplaceMatch();
}

void ReplaceMatch() {
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Game);

    // The loss must be recorded first, as the next step drops the state that holds the score.
    if (const GameState* live = Game::GetCurrentState(); live != nullptr && IsInProgress(*live)) {
        Statistics::CheckStatistics(PlayerConfiguration::GetGameMode(), false, live->score_player_one);
    }
    // The interstitial pauses the program, and a pause stores whatever match is live.
    Game::SetCurrentState(std::nullopt);
    Loader::CleanState();
    Loader::Instance()->LoadGame();
}

}  // namespace zezavedi::game
