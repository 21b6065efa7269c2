// The score to which a match is played: the three targets of each mode, and the player's stored choices.
#pragma once

#include <array>
#include <optional>

#include "core/runtime/SingletonComponent.h"
#include "game/model/GameModes.h"

namespace zezavedi::game {

/// Ascending; the last is the default.
using TargetScores = std::array<int, 3>;

/// Nothing for an unknown mode.
std::optional<TargetScores> TargetsOf(GameModes mode);

class ScoreLimit : public SingletonComponent<ScoreLimit> {
public:
    ScoreLimit() { DontDestroyOnSceneLoad = true; }

    /// The target of the mode that was set last.
    int maxMatchScore = 0;
    int GetMAXScoreAmount() const { return maxMatchScore; }

    /// 0 when none is stored.
    static int LoadAndGetMaxScore(GameModes mode);
    /// Stores the target, and makes its mode the one set last.
    void SetMaximumScore(int maximum, GameModes gameMode);
    /// The same, with the mode's default in place of a target that the mode does not have.
    void CheckIsValid(GameModes mode, int loadedValue);
    /// Validates the target that is stored for a mode.
    void LoadModeScore(GameModes mode) { CheckIsValid(mode, LoadAndGetMaxScore(mode)); }
    void LoadLastModeScore() { LoadModeScore(LastMode()); }

    virtual void Init() { LoadLastModeScore(); }
    virtual void CheckValidGameStates() {}

protected:
    static GameModes LastMode();

private:
    void OnStart() override { Init(); }
};

class ScoreLimitVessra final : public ScoreLimit {
public:
    /// Validates every mode's target, and drops the saved matches that have reached theirs.
    void CheckValidGameStates() override;
};

}  // namespace zezavedi::game
