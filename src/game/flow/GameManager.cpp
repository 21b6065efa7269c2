/*
 * Wires the managers of the scene together and then sets up a round with them. AwakeAll loads the
 * match and passes references around; InitAll relies on that wiring and on the live match, so it
 * must run afterwards. OnCreate and OnStart give that order.
 */
#include "game/flow/GameManager.h"

#include "game/board/Table.h"
#include "game/board/Tail.h"
#include "game/board/TileMover.h"
#include "game/board/Zoom.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/input/ClickerInput.h"
#include "game/input/GraveyardScreen.h"
#include "game/model/TileManager.h"
#include "game/players/CPU.h"
#include "game/rules/Score.h"
#include "game/rules/TileChecker.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::game {

void GameManager::AwakeAll() {
    GameState state = GameState::LoadGameState();
    // The limit now set in ScoreLimit replaces the one loaded with the match.
    state.score_max = ScoreLimit::Instance()->maxMatchScore;

    TurnController& turns = *All.turnController;
    // TurnController keeps a copy of All, so its references must be filled in by now; a later
    // change to All would not reach it.
    turns.SetupManager(All);
    All.game->SetupManager(*this, std::move(state));
    All.tileMover->SetupManager(turns);
    All.clickerInput->SetupManager(turns, *All.tileChecker);
    All.tileManager->SetupManager(All.board->Object());
    All.zoom->SetupManager(*All.table);
    All.tileChecker->SetupManager(*All.tileManager, *All.table, *All.score, All.tails);
    All.board->SetupManager(*All.zoom, *All.tileManager, *All.table, *All.tileChecker, turns);
    All.score->SetupManager(*All.game, *All.computer, turns, *All.tileChecker);
    All.graveyardScreen->SetupManager(*All.board, turns);
    for (const Ref<Tail>& tail : All.tails) {
        tail->SetupManager(*All.tileMover, *All.table, *All.zoom, *All.tileChecker, turns);
    }
    for (const Ref<Player>& player : All.players) {
        player->GetHand().SetupManager(*All.board, *All.tileManager);
    }
    All.computer->SetupManager(*All.tileChecker);
}

/// The tiles exist before anything is dealt, the boneyard is dealt before the hands, and the turns begin
/// last.
void GameManager::InitAll() {
    All.tileMover->Init();
    All.table->Init();
    All.zoom->Init();
    All.game->Init();
    All.tileManager->Init();
    All.tileChecker->Init();
    All.board->Init();
    All.graveyardScreen->CreateButtons();
    // Seats not in use get no Init. CurrentState throws without a live match.
    for (int seat = 0; seat < Game::CurrentState().SeatsInUse(); ++seat) {
        All.players[seat]->Init();
    }
    All.score->Init();
    for (const Ref<Tail>& tail : All.tails) {
        tail->Init();
    }
    // Its Init looks at the table, the hands and the board's rebuild time to decide whether to
    // resume or to choose a starter.
    All.turnController->Init();
    BridgeGameLib::Instance()->EnableBottomBanner();
}

}  // namespace zezavedi::game
