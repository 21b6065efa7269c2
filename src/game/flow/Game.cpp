/*
 * Holds the live game state and takes a game from one round to the next. NewGame clears the old
 * tiles, loads the state and initialises the managers. FinishRound leads after a short delay to
 * the result of the round or the match, while FinishGame goes straight to the result of the match.
 * Both endings share _gameAlreadyFinished, so one of them gets through until NewGame resets it.
 * Score keeps the running points, and StoreScores copies them into the state before results are
 * shown.
 */
#include "game/flow/Game.h"

#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/board/Tail.h"
#include "game/board/Zoom.h"
#include "game/flow/HandReveal.h"
#include "game/flow/Snapshot.h"
#include "game/flow/TurnController.h"
#include "game/model/PlayerConfiguration.h"
#include "game/model/TileManager.h"
#include "game/players/CPU.h"
#include "game/rules/Score.h"
#include "game/save/SaveLoad.h"
#include "game/save/Statistics.h"
#include "localization/LocalizationController.h"
#include "shell/bridge/BridgeGameLib.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/flow/Loader.h"
#include "shell/panels/LeaveGameScreen.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"
#include "shell/settings/SoundManager.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::game {
namespace {

constexpr float ResultDelaySeconds = 0.3F;

std::optional<GameState>& LiveState() {
    // The static accessors all work on this one optional, so there is at most one live state, and
    // it may be empty.
    return PerLaunch<std::optional<GameState>>();
}

void ResetGameFirstPlayer() {
    // The key contains the name of the game mode, so other modes keep their own value.
    Preferences::SetInt("GameAlreadyStarted" + EnumName(PlayerConfiguration::GetGameMode()), 0);
}

}  // namespace

GameState* Game::GetCurrentState() {
    return LiveState() ? &*LiveState() : nullptr;
}

void Game::SetCurrentState(std::optional<GameState> state) {
    LiveState() = std::move(state);
}

GameState& Game::CurrentState() {
    // Throws when there is no state. Callers that may run without one use GetCurrentState and test
    // for null.
    return LiveState().value();
}

void Game::SetupManager(GameManager& gameManager, GameState state) {
    _gameManager = gameManager;
    SetCurrentState(std::move(state));
}

const Managers& Game::All() const {
    // Reads through the game manager, so SetupManager must have run first.
    return _gameManager->All;
}

void Game::NewGame() {
    _round.Renew();
    for (const Ref<Player>& player : All().players) {
        player->GetHand().DestroyAllButtons();
    }
    All().tileManager->DestroyAllPieces();

    // Copied out before ClearState, which empties the state that holds it.
    const bool is4Players = CurrentState().is4Players;
    if (CurrentState().game_over) {
        // A finished match must not be picked up again by LoadGameState below. An unfinished one
        // stays, and its next round builds on it.
        ClearState();
    }
    const GameModes mode = PlayerConfiguration::GetGameMode();
    ScoreLimit& limit = *ScoreLimit::Instance();
    // Runs before maxMatchScore is copied into the new state, so the state gets the limit as it
    // stands after the check.
    limit.CheckIsValid(mode, limit.maxMatchScore);
    GameState next = GameState::LoadGameState();
    next.is4Players = is4Players;
    next.score_max = limit.maxMatchScore;
    // Must be in place before InitAll, because managers such as Board and Zoom read the current
    // state in their Init.
    SetCurrentState(std::move(next));

    All().zoom->Reset();
    _gameAlreadyFinished = false;
    BridgeGameLib::Instance()->NewGameEvent();
    _gameManager->InitAll();
    Services::Mediator()->Send(RoundStarted{.Mode = EnumName(mode)});
}

void Game::ClearState() {
    SetCurrentState(std::nullopt);
    SaveLoad::CleanSavedGame();
}

void Game::FinishRound(HandCounts hands, bool checkHands) {
    // The first call sets the flag, and later ones do nothing. The hand counts are captured by
    // value, since the screen appears after the delay.
    if (!std::exchange(_gameAlreadyFinished, true)) {
        Tweens::After(_round, ResultDelaySeconds,
                      [this, hands, checkHands] { ShowEndScreen(hands, checkHands); });
    }
}

void Game::ShowEndScreen(HandCounts hands, bool checkHands) {
    Score& score = *All().score;
    if (checkHands) {
        // The lower hand earns the difference: 5 for the human against 12 for the computer gives
        // the human 7. Equal hands add 0.
        score.Add(hands.Human < hands.Computer ? HumanSeat : ComputerSeat,
                  std::abs(hands.Human - hands.Computer));
    }
    All().turnController->SetGameOver();
    // Comes after the hand points are added, so that they are part of the saved scores and of the
    // result screens.
    StoreScores();
    GameState& state = CurrentState();
    state.started = false;
    state.currentMatch.game_over = true;
    SaveLoad::Save(state);

    All().computer->CheckStraight(score.CurrentScorePlayer() >= score.CurrentScoreCPU());
    BridgeGameLib::Instance()->EndRoundEventRegister(score.CurrentScorePlayer());
    // The score decides whether the match is over or another round follows.
    if (score.VerifyWinner()) {
        ShowMatchResult(hands);
    } else {
        ShowRoundResult(hands);
    }
}

void Game::ShowRoundResult(HandCounts hands) {
    const GameState& state = CurrentState();
    SoundManager::Instance()->PlayEndRound();
    All().finalMatchScreen->SetTexts(state.score_player_one, state.score_player_two, std::nullopt,
                                     hands.Human, hands.Computer);
    // Replaces the round in the state with a fresh snapshot and saves it again.
    RefreshCurrentState();
}

void Game::ShowMatchResult(HandCounts hands) {
    const GameState& state = CurrentState();
    const bool humanWon = state.score_player_one >= state.score_player_two;
    BridgeGameLib::Instance()->EndGameEventRegister();
    RecordMatch(humanWon);
    if (humanWon) {
        SoundManager::Instance()->PlayEndWin();
    }
    All().finalGameScreen->SetTexts(humanWon, state.score_player_one, state.score_player_two,
                                    hands.Human - hands.Computer);
}

void Game::FinishGame() {
    // Does nothing if the round has already ended through FinishRound, even while its result is
    // still waiting for the delay.
    if (std::exchange(_gameAlreadyFinished, true)) {
        return;
    }
    All().turnController->SetGameOver();
    StoreScores();
    // A reference to the live state, so the save below includes the game_over that RecordMatch
    // sets.
    const GameState& state = CurrentState();
    const bool humanWon = state.score_player_one > state.score_player_two;
    RecordMatch(humanWon);
    All().finalGameScreen->SetTexts(humanWon, state.score_player_one, state.score_player_two, 0);
    SoundManager::Instance()->PlayEndRound();

    SaveLoad::Save(state);
    BridgeGameLib::Instance()->EndRoundEventRegister(state.score_player_one);
    BridgeGameLib::Instance()->EndGameEventRegister();
}

void Game::RecordMatch(bool humanWon) {
    // This mark makes the next NewGame discard the state and start a new match.
    CurrentState().game_over = true;
    All().handReveal->MoveOutOfScreenTeamLabelsOfShowHandAnimation();
    ResetGameFirstPlayer();
    Statistics::CheckStatistics(PlayerConfiguration::GetGameMode(), humanWon,
                                CurrentState().score_player_one);
}

void Game::StoreScores() {
    CurrentState().score_player_one = All().score->CurrentScorePlayer();
    CurrentState().score_player_two = All().score->CurrentScoreCPU();
}

void Game::RefreshCurrentState() {
    // The scores are stored first, so the save holds points and table from the same moment.
    StoreScores();
    CurrentState().currentMatch = TakeSnapshot(All());
    SaveLoad::Save(CurrentState());
}

void Game::LoadMenu() {
    using LocalizationController::Get;
    SoundManager::Instance()->PlayClick();
    // The question is answered later, so both callbacks are tied to this game through WhileAlive.
    BridgeGameLib::Instance()->ShowQuestionAlert(
        Get(StringIds::QuitGame), Get(StringIds::AskToQuit), Get(StringIds::Yes),
        WhileAlive(*this, [this] { callbackYes(); }), Get(StringIds::No),
        WhileAlive(*this, [this] { callbackNo(); }));
}

/// What is stored is the last snapshot: a fresh one could catch a tile or a score halfway.
void Game::callbackYes() {
    if (BridgeGameLib* bridge = BridgeGameLib::Instance()) {
        bridge->HideMediumRectBanner();
    }
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Menu);
    // There may be no live state here, and CurrentState would throw.
    if (GameState* state = GetCurrentState()) {
        state->onMenuScreen = true;
        SaveLoad::Save(*state);
    }
    Loader::Instance()->LoadMenu();
    Tweens::CancelAll();
}

void Game::callbackNo() {
    BridgeGameLib::Instance()->ResumeGame();
}

void Game::PauseGameMenu() {
    BridgeGameLib::Instance()->PauseGame();
}

void GameVessra::Init() {
    // The result screens of the last round are hidden and the arms reset before play starts again.
    All().finalMatchScreen->Hide();
    All().finalGameScreen->Hide();
    for (const Ref<Tail>& tail : All().tails) {
        tail->Reset();
    }
}

void GameVessra::LoadMenu() {
    SoundManager::Instance()->PlayClick();
    LeaveGameScreen& dialog = *leaveGameScreen;
    dialog.Appear();
    // The dialog is reused, so old handlers are cleared each time. Otherwise a second opening
    // would make one press of Leave run callbackYes twice.
    dialog.Leave->Clicked.Clear();
    dialog.Leave->Clicked.Add(*this, [this] { callbackYes(); });
    dialog.Continue->Clicked.Clear();
    dialog.Continue->Clicked.Add(*this, [this] {
        // Resumes the game before the dialog is hidden.
        callbackNo();
        leaveGameScreen->Hide();
    });
}

}  // namespace zezavedi::game
