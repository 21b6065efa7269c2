// The life of rounds and matches in the game scene: their start, their end, their saving, and leaving them.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/save/GameState.h"

namespace zezavedi::game {

class GameManager;
class LeaveGameScreen;
struct Managers;

/// What the two hands count at the end of a round.
struct HandCounts {
    int Human = 0;
    int Computer = 0;
};

class Game : public Component {
public:
    /// The live match. Null until one has been loaded; it stays when the game scene is left.
    static GameState* GetCurrentState();
    static void SetCurrentState(std::optional<GameState> state);
    /// The same for those who only run while there is one; throws otherwise.
    static GameState& CurrentState();

    void SetupManager(GameManager& gameManager, GameState state);
    /// At the start of every round.
    virtual void Init() {}

    /// Starts the next round, or a new match when this one is over.
    void NewGame();
    /// Closes the round, once. With `checkHands` the side with fewer pips gains the difference.
    void FinishRound(HandCounts hands, bool checkHands);
    /// Ends the match in the middle of a round.
    void FinishGame();

    /// Forgets the live match, and deletes the stored one of the current mode.
    static void ClearState();
    /// Takes a snapshot of the round into the live match, and stores that.
    void RefreshCurrentState();

    /// Asks the player whether to leave the match.
    virtual void LoadMenu();
    void callbackYes();
    void callbackNo();
    void PauseGameMenu();

protected:
    const Managers& All() const;

private:
    void ShowEndScreen(HandCounts hands, bool checkHands);
    void ShowRoundResult(HandCounts hands);
    void ShowMatchResult(HandCounts hands);
    void StoreScores();
    void RecordMatch(bool humanWon);

    Ref<GameManager> _gameManager;
    Owner _round;
    bool _gameAlreadyFinished = false;
};

/// Clears the result screens away for each round, and asks about leaving in a dialog of the game's own.
class GameVessra final : public Game {
public:
    Ref<LeaveGameScreen> leaveGameScreen;

    void Init() override;
    void LoadMenu() override;
    void JustQuit() { callbackYes(); }
};

}  // namespace zezavedi::game
