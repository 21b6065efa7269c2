/*
 * Drives a round as a chain of delayed steps and callbacks. A turn opens in EnablePlayer or
 * EnableCPU; a played tile leads to TryScore when it arrives, then to EndTurn, which looks for a
 * winner or lets ChangePlayer open the other seat's turn and save. A blocked seat leaves this path
 * in CheckIfPlayerIsBlocked to draw, pass or tie. The current seat, the lock and the game-over
 * flag are shared by all of this, and once the last is set, pending steps do nothing.
 */
#include "game/flow/TurnController.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/Tween.h"
#include "game/board/Table.h"
#include "game/board/Zoom.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/HandReveal.h"
#include "game/input/ClickerInput.h"
#include "game/input/GraveyardScreen.h"
#include "game/model/PlayerConfiguration.h"
#include "game/players/CPU.h"
#include "game/rules/Opening.h"
#include "game/rules/Score.h"
#include "game/rules/TileChecker.h"
#include "shell/settings/Configurations.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {
namespace {

constexpr std::string_view LastStarterKey = "LastStartingPlayerIndex";

constexpr float OpeningSeconds = 1;
constexpr float ResumedHumanSeconds = 2;
constexpr float ResumedComputerSeconds = 1;
constexpr float ThinkingSeconds = 0.8F;
/// Leaves time to see the human's flag.
constexpr float ThinkingAfterPassSeconds = 1.4F;
constexpr float TieSeconds = 1;

/// Where the computer's tiles start: shares of the canvas's width and of the screen's height.
constexpr Vec2 LaunchShares{0.13F, 0.88F};

// Any stored value other than ComputerSeat counts as the human.
int LastStartingPlayerIndex() {
    return Preferences::GetInt(LastStarterKey) == ComputerSeat ? ComputerSeat : HumanSeat;
}

// Judged by the scores alone: after a round that gave neither side points, the next one counts as
// a first round too.
bool IsFirstRound() {
    const GameState& state = Game::CurrentState();
    return state.score_player_one == 0 && state.score_player_two == 0;
}

std::optional<Pips> BigTilePips(const Player& player) {
    const ButtonTile* button = player.GetBigTile();
    return button ? std::optional(button->Piece().GetPips()) : std::nullopt;
}

}  // namespace

void TurnController::OnStart() {
    Configurations::Instance()->OnToggleMatching.Add(*this, [this](bool) { CheckValidButtons(); });
}

void TurnController::Init() {
    // Comes before anything new is scheduled, so that steps left from the previous round cannot
    // run in this one.
    _round.Renew();
    _isGameOver = false;
    Lock();
    DisableYourTurnFlag();
    _all.handReveal->Init();
    _all.players[HumanSeat]->RefreshHand();

    if (Game::CurrentState().started || !_all.table->IsEmpty()) {
        ContinueGame();
    } else {
        ChooseStarter();
    }
}

void TurnController::ChooseStarter() {
    const std::optional<int> seat =
        ChooseStarterPlayerForTheMatch({.Mode = PlayerConfiguration::GetGameMode(),
                                        .IsFirstRound = IsFirstRound(),
                                        .LastWinner = Game::CurrentState().lastWinner,
                                        .LastStarter = LastStartingPlayerIndex(),
                                        .HumanBigTile = BigTilePips(*_all.players[HumanSeat]),
                                        .ComputerBigTile = BigTilePips(*_all.computer)});
    if (!seat) {
        Log::Error("Unknown game mode");
        return;
    }
    // ContinueGame reads this back when a round is resumed before its first tile, and the next
    // choice of a starter uses it too.
    Preferences::SetInt(LastStarterKey, *seat);
    StartPlayerTurn(*seat);
    // From here on another Init resumes this round instead of choosing a starter again.
    Game::CurrentState().started = true;
}

void TurnController::StartPlayerTurn(int seat) {
    _currentPlayerIndex = seat;
    // May be cleared only now, because ChooseStarter has just used it to pick the seat.
    Game::CurrentState().lastWinner = NoSeat;
    if (isPlayer()) {
        _biggestTilePlayer = IsFirstRound() ? CurrentPlayer().GetBigTile() : nullptr;
        Tweens::After(_round, OpeningSeconds, Step(&TurnController::EnablePlayer));
    } else {
        _all.computer->SetChoosedButton(CurrentPlayer().GetBigTile());
        EnableCPU(OpeningSeconds);
    }
}

void TurnController::ContinueGame() {
    GameState& state = Game::CurrentState();
    state.started = true;
    // With no tile on the table the starter still has to open, so the stored starter is used and
    // not the seat in the saved round.
    _currentPlayerIndex =
        _all.table->IsEmpty() ? LastStartingPlayerIndex() : state.currentMatch.currentPlayer;
    // Nobody plays onto a tile that is still flying in.
    const float seconds =
        std::max(isPlayer() ? ResumedHumanSeconds : ResumedComputerSeconds, _all.board->RebuildSeconds());
    if (isPlayer()) {
        Tweens::After(_round, seconds, Step(&TurnController::EnablePlayer));
    } else {
        EnableCPU(seconds);
    }
}

void TurnController::ChangePlayer() {
    _currentPlayerIndex = OpponentOf(_currentPlayerIndex);
    _all.score->SetPlayedScore(false);
    _all.score->RefreshBoardValue();
    if (isPlayer()) {
        EnablePlayer();
    } else {
        // The human's flag tells whether this turn follows a pass: 1.4 seconds then, otherwise
        // 0.8.
        EnableCPU(_all.players[HumanSeat]->GetBlocked() ? ThinkingAfterPassSeconds : ThinkingSeconds);
    }
    // Saved last, so that the snapshot names the new seat. If opening the turn ended the round,
    // nothing is saved.
    SaveState();
}

void TurnController::PassTurn() {
    CurrentPlayer().PassTurn();
    ChangePlayer();
}

void TurnController::EnablePlayer() {
    if (CheckWinnerByTiles()) {
        return;
    }
    // Must come before the blocked check: a pass in there starts the computer's turn, which
    // switches the flag off again.
    EnableYourTurnFlag();
    UnLock();
    CheckIfPlayerIsBlocked();
    if (_biggestTilePlayer) {
        // Taken out as it is used, so the restriction lasts for this one turn. The other buttons
        // are not checked.
        std::exchange(_biggestTilePlayer, nullptr)->CheckPlayable();
    } else {
        CheckValidButtons();
    }
}

void TurnController::CheckValidButtons() {
    for (const Ref<ButtonTile>& button : HandOf(HumanSeat).Buttons()) {
        button->CheckPlayable();
    }
}

void TurnController::DisableButtons() {
    _all.players[HumanSeat]->DisableButtons();
}

void TurnController::TurnPlayer(ButtonTile& button) {
    if (_isGameOver || _locked) {
        return;
    }
    if (_all.tileChecker->PlayTileInClosestFace(button.Piece(), button.DragPoint(),
                                                button.StaticPosition())) {
        // Reached only if the tile was accepted; a refused one leaves the hand and the lock as
        // they were. The lock stops a second tile from being played during the same turn.
        Lock();
        HandOf(HumanSeat).RemoveButton(button);
        CurrentPlayer().RefreshHand();
        DisableButtons();
    }
}

void TurnController::EnableCPU(float thinkingSeconds) {
    if (!CheckWinnerByTiles()) {
        DisableYourTurnFlag();
        DisableButtons();
        Tweens::After(_round, thinkingSeconds, Step(&TurnController::TurnCPU));
    }
}

void TurnController::TurnCPU() {
    DisableButtons();
    CPU& computer = *_all.computer;
    // If the computer is blocked, the check has already started a draw or a pass. After a draw
    // CallBackDrawCPU schedules this method again, so the computer goes on drawing until it can
    // play or the boneyard is empty.
    ButtonTile* button = CheckIfPlayerIsBlocked() ? nullptr : computer.ChooseTileButton();
    if (!button) {
        return;
    }
    // On a canvas 1080 wide and a screen 1920 high this is (140.4, 1689.6), before the computer's
    // offset is added to x.
    const Vec2 launch =
        LaunchShares * Vec2(_canvasUI->Size().x, Screen::Size().y) + Vec2(computer.GetPositionOffset(), 0);
    TileChecker& checker = *_all.tileChecker;
    // Without a chosen end the tile goes to the one closest to the launch point.
    Face* end = computer.RetriveChoosedFace();
    if (end ? checker.PlayTileInSpecificFace(end, button->Piece(), launch)
            : checker.PlayTileInClosestFace(button->Piece(), launch, launch)) {
        computer.GetHand().RemoveButton(*button);
    }
}

void TurnController::TryScore() {
    if (_isGameOver) {
        return;
    }
    _all.zoom->SetOn();
    _all.zoom->MoveBoard();
    if (!_all.score->IsPlayesScore()) {
        EndTurn();
        return;
    }
    // Copied for the callback, which runs later and must credit the seat that played.
    const int seat = _currentPlayerIndex;
    _all.tileChecker->DoScoreAnimation(seat, [this, seat] { _all.score->ScaleAmount(seat); });
    SoundManager::Instance()->PlayScored();
}

void TurnController::EndTurn() {
    // The score is checked first. If the last tile of a hand also wins by score, the round
    // finishes directly, without the sweep and the reveal that EndRound leads to.
    if (!_isGameOver && !CheckWinnerByScore() && !CheckWinnerByTiles()) {
        ChangePlayer();
    }
}

bool TurnController::currentPlayerIsBlocked() const {
    return _all.tileChecker->CheckPlayerBlocked(CurrentPlayer().GetHand().ButtonPips());
}

/// For a seat that is, this sets off what it does instead: it draws, it passes, or the round ends blocked.
bool TurnController::CheckIfPlayerIsBlocked() {
    if (!CheckBlocked()) {
        // A seat that can move again takes its flag back, so an old pass does not count towards a
        // tie.
        CurrentPlayer().ResetBlock();
        return false;
    }
    // CheckBlocked is also true when the round is over. The caller must stop then, but nothing may
    // be drawn or passed.
    if (_isGameOver) {
        return true;
    }
    if (PlayerConfiguration::GetGameMode() == GameModes::BLOCK) {
        BothHavePassed() ? TieMatch() : PassTurn();
    } else if (_all.board->GraveyardTiles().empty()) {
        // The tie comes 1 second later and the turn is passed on meanwhile. A computer turn after
        // a human's pass waits 1.4 seconds, so the tie comes first and that step does nothing.
        CheckTieMatch();
        _all.graveyardScreen->Hide();
        PassTurn();
    } else {
        isPlayer() ? CallGraveyard() : CallGraveyardCPU();
    }
    return true;
}

void TurnController::CallGraveyard() {
    _all.graveyardScreen->Appear();
}

void TurnController::CallGraveyardCPU() {
    _all.graveyardScreen->AppearBlocked(Step(&TurnController::AppearBlockedCallback));
}

void TurnController::CheckTieMatch() {
    if (BothHavePassed()) {
        Tweens::After(_round, TieSeconds, [this] { TieMatch(); });
    }
}

bool TurnController::BothHavePassed() const {
    return _all.players[HumanSeat]->GetBlocked() && _all.computer->GetBlocked();
}

void TurnController::CallBackGraveyard(Tile& tile) {
    HandOf(HumanSeat).DrawTile(tile);
    _all.players[HumanSeat]->RefreshHand();
    CheckValidButtons();
    // A drawn tile may not fit either. The check then shows the boneyard again or, if it is empty,
    // passes the turn.
    CheckIfPlayerIsBlocked();
    SaveState();
}

void TurnController::AppearBlockedCallback() {
    HandOf(ComputerSeat).DrawTileCPU();
    _all.graveyardScreen->PlayAnimationToCPU(Step(&TurnController::CallBackDrawCPU));
}

void TurnController::CallBackDrawCPU() {
    // While the computer is still blocked the panel stays up, because the next TurnCPU may draw
    // again.
    if (!currentPlayerIsBlocked()) {
        _all.graveyardScreen->Hide();
    }
    Tweens::After(_round, ThinkingSeconds, Step(&TurnController::TurnCPU));
    SaveState();
}

void TurnController::SetGameOver() {
    _isGameOver = true;
    DisableButtons();
    _all.clickerInput->unselect_tiles();
    _all.graveyardScreen->Hide();
}

void TurnController::EndRound(int winner) {
    // The first ending counts. A tie that fires after a win, or a second tie, changes nothing.
    if (!_isGameOver) {
        SetGameOver();
        Game::CurrentState().lastWinner = winner;
        _all.board->EndingAnimation();
    }
}

void TurnController::ShowHands() {
    DisableYourTurnFlag();
    // Counted once, so the total shown and the points given come from the same numbers: 12 against
    // 30 shows 18.
    const HandCounts counts = PlayersHands();
    const float seconds = _all.handReveal->Show(HandOf(HumanSeat), HandOf(ComputerSeat),
                                                std::abs(counts.Human - counts.Computer));
    // Not wrapped in Step, which would do nothing now that the round is over.
    Tweens::After(_round, seconds, [this, counts] { _all.game->FinishRound(counts, true); });
}

HandCounts TurnController::PlayersHands() const {
    return {Score::ComputeHand(*_all.players[HumanSeat]), Score::ComputeHand(*_all.computer)};
}

Hand& TurnController::HandOf(int seat) const {
    return _all.players[seat]->GetHand();
}

/// A round that is over is stored only together with its points, or a crash in between would lose them.
void TurnController::SaveState() {
    if (!_isGameOver) {
        _all.game->RefreshCurrentState();
    }
}

Action TurnController::Step(void (TurnController::*step)()) {
    return WhileAlive(_round, [this, step] {
        // Tested when the step runs, not when it is made, since the round may end in between.
        if (!_isGameOver) {
            (this->*step)();
        }
    });
}

bool TurnControllerVessra::CheckWinnerByTiles() {
    // The human is looked at first and would win if both hands were empty.
    for (const int seat : {HumanSeat, ComputerSeat}) {
        if (HandOf(seat).Buttons().empty()) {
            EndRound(seat);
            return true;
        }
    }
    return false;
}

bool TurnControllerVessra::CheckWinnerByScore() {
    if (!All().score->VerifyWinner()) {
        return false;
    }
    SetGameOver();
    // The turn has not changed yet, so the current seat is the one that has just scored.
    Game::CurrentState().lastWinner = CurrentPlayerIndex();
    // The human's tiles stay in sight under the result, disabled.
    HandOf(ComputerSeat).DestroyAllButtons();
    All().game->FinishRound(PlayersHands(), false);
    return true;
}

}  // namespace zezavedi::game
