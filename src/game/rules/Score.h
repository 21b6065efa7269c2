// The two match scores: how fives adds to them, and how the screen shows that.
#pragma once

#include <array>

#include "engine/scene/SceneObject.h"

namespace zezavedi {
class CanvasGroup;
class Label;
}  // namespace zezavedi

namespace zezavedi::game {

class CPU;
class Game;
class Player;
class Tile;
class TileChecker;
class TurnController;

struct ScoreView {
    /// The human's score, the computer's, and the value of the table.
    Ref<Label> t_score_one;
    Ref<Label> t_score_two;
    Ref<Label> t_board_count;
    /// The panel that shows the points of a move, and its text.
    Ref<CanvasGroup> t_score_amount;
    Ref<Label> AmountLabel;
    /// Where the plain animation flies that panel to.
    Ref<SceneObject> t_score_achor;
    Ref<SceneObject> canvasUI;
};

class Score : public Component {
public:
    explicit Score(ScoreView view) : _view(std::move(view)) {}

    void SetupManager(Game& game, CPU& computer, TurnController& turnController, TileChecker& tileChecker);
    void Init();

    int CurrentScorePlayer() const;
    int CurrentScoreCPU() const;
    void Add(int seat, int points);

    /// Whether the current turn has scored.
    bool IsPlayesScore() const { return _isPlayesScore; }
    void SetPlayedScore(bool scored) { _isPlayesScore = scored; }

    /// In fives, each credits the seat to move with what the tile just placed is worth.
    void ComputeFirstTile(const Tile& tile);
    void ComputeScore();
    /// The value of the table as it lies.
    int CalcScore() const;
    /// What the seat's hand counts at the end of a round.
    static int ComputeHand(const Player& player);

    void RefreshBoardValue();
    /// Whether a side has reached the target.
    bool VerifyWinner() const;

    /// Shows the points that the seat has just scored, adds them on the screen, and ends the turn.
    void ScaleAmount(int seat);

protected:
    /// Stretches the times of the amount panel's motions.
    static constexpr float timeFactorScalingAnimations = 0.5F;
    /// How long the amount panel stands still.
    static constexpr float HoldSeconds = 0.6F;
    static constexpr float AmountY = -258;
    static constexpr float FadedAlpha = 0.1F;

    /// Readies the amount panel before it grows.
    virtual void PrepareAmount(int seat);
    /// What the panel does besides shrinking when it leaves.
    virtual void MoveAmount(int seat);

    const ScoreView& View() const { return _view; }
    SceneObject& AmountPanel() const;

private:
    Label& ScoreLabel(int seat) const;

    void ScoringMult5(int tableValue);
    void BackScaleAmount();
    void RefreshScoreEndTurn();
    void RefreshScoreText();
    void BounceScore(Label& label);
    void CheckWinnerDynamically();

    ScoreView _view;
    Ref<Game> _game;
    Ref<CPU> _computer;
    Ref<TurnController> _turnController;
    Ref<TileChecker> _tileChecker;
    /// By seat.
    std::array<int, 2> _scores{};
    bool _isPlayesScore = false;
};

/// Shows the points in the colour of the side that scored them, and lets them fade where they stand.
class ScoreVessra final : public Score {
public:
    using Score::Score;

private:
    void PrepareAmount(int seat) override;
    void MoveAmount(int seat) override;
};

}  // namespace zezavedi::game
