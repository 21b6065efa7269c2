// Runs the turns of one round between the human and the computer, and saves the match after each.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/GameManager.h"

namespace zezavedi::game {

class ButtonTile;
class Hand;
class Tile;
struct HandCounts;

/// Its delayed steps end with the round's set-up, and each does nothing once the round is over.
class TurnController : public Component {
public:
    /// `canvasUI` is the canvas of the hands.
    TurnController(SceneObject& yourTurnFlag, SceneObject& canvasUI)
        : _youTurnRectTransform(yourTurnFlag), _canvasUI(canvasUI) {}

    void SetupManager(const Managers& managers) { _all = managers; }
    /// Opens the round, or goes on with a saved one.
    void Init();

    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    bool isPlayer() const { return _currentPlayerIndex == HumanSeat; }
    /// From the human's move until the human's next turn.
    bool isLocked() const { return _locked; }
    void Lock() { _locked = true; }
    void UnLock() { _locked = false; }
    bool currentPlayerIsBlocked() const;
    /// Whether the seat to move has no move: it is blocked, or the round is over.
    bool CheckBlocked() const { return _isGameOver || currentPlayerIsBlocked(); }

    void EnableYourTurnFlag() { _youTurnRectTransform->SetActive(true); }
    void DisableYourTurnFlag() { _youTurnRectTransform->SetActive(false); }

    /// The round is over.
    bool IsGameOver() const { return _isGameOver; }
    /// Stops the play where it stands.
    void SetGameOver();

    /// The human plays a legal tile.
    void TurnPlayer(ButtonTile& button);
    /// The human has drawn this tile.
    void CallBackGraveyard(Tile& tile);
    /// The tile just played has arrived.
    void TryScore();
    /// Whatever it scored has been shown.
    void EndTurn();
    /// The table has been swept.
    void ShowHands();

protected:
    /// Each ends the round if it finds a winner, and says so.
    virtual bool CheckWinnerByTiles() { return false; }
    virtual bool CheckWinnerByScore() { return false; }

    const Managers& All() const { return _all; }
    Hand& HandOf(int seat) const;
    HandCounts PlayersHands() const;
    /// Ends the round with the sweep and the count of the hands. A blocked one has no winner.
    void EndRound(int winner);

private:
    void OnStart() override;

    void ChooseStarter();
    void StartPlayerTurn(int seat);
    void ContinueGame();
    void ChangePlayer();
    void PassTurn();

    void EnablePlayer();
    void CheckValidButtons();
    void DisableButtons();

    void EnableCPU(float thinkingSeconds);
    void TurnCPU();

    bool CheckIfPlayerIsBlocked();
    void CheckTieMatch();
    bool BothHavePassed() const;
    void TieMatch() { EndRound(NoSeat); }
    void CallGraveyard();
    void CallGraveyardCPU();
    void AppearBlockedCallback();
    void CallBackDrawCPU();

    void SaveState();
    Player& CurrentPlayer() const { return *_all.players[_currentPlayerIndex]; }
    /// The step, for as long as this round is being played.
    Action Step(void (TurnController::*step)());

    Ref<SceneObject> _youTurnRectTransform;
    Ref<SceneObject> _canvasUI;
    Managers _all;
    Owner _round;

    int _currentPlayerIndex = HumanSeat;
    bool _isGameOver = false;
    bool _locked = true;
    /// The only tile with which the human may open a first round.
    Ref<ButtonTile> _biggestTilePlayer;
};

/// Knows how a round is won, and lets testers end one at will.
class TurnControllerVessra final : public TurnController {
public:
    using TurnController::TurnController;

    void SetTieBreaker() { EndRound(NoSeat); }
    void SetUserWinnerAndFinish() { EndRound(HumanSeat); }
    void SetCPUWinnerAndFinish() { EndRound(ComputerSeat); }

private:
    bool CheckWinnerByTiles() override;
    bool CheckWinnerByScore() override;
};

}  // namespace zezavedi::game
