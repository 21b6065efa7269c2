/*
 * Keeps the two match scores and runs the chain of animations that ends a turn. The points of a
 * move go to the seat to move at once, while its label still shows the old score. ScaleAmount then
 * grows, holds and shrinks the amount panel, and after that the labels are refreshed and the turn
 * ends. A label that changed bounces, and the end of the bounce checks whether the match is won.
 * SetupManager must run before a move is scored or animated, since the linked objects are used
 * without a test.
 */
#include "game/rules/Score.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/model/PlayerConfiguration.h"
#include "game/players/CPU.h"
#include "game/rules/TileChecker.h"
#include "shell/setup/ScoreLimit.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {
namespace {

constexpr float ShrunkAmountScale = 0.3F;
constexpr float BounceScale = 1.7F;
constexpr float BounceSeconds = 0.3F;
constexpr float BounceReturnDelaySeconds = 0.25F;

int Target() {
    return ScoreLimit::Instance()->maxMatchScore;
}

}  // namespace

void Score::SetupManager(Game& game, CPU& computer, TurnController& turnController,
                         TileChecker& tileChecker) {
    _game = game;
    _computer = computer;
    _turnController = turnController;
    _tileChecker = tileChecker;
}

void Score::Init() {
    const GameState& state = Game::CurrentState();
    _scores = {state.score_player_one, state.score_player_two};
    _isPlayesScore = false;

    // A motion still running from the last round would overwrite the scale that is set next.
    Tweens::Cancel(AmountPanel());
    AmountPanel().SetLocalScale(0);
    _view.t_score_amount->SetAlpha(1);
    for (const int seat : {HumanSeat, ComputerSeat}) {
        Label& label = ScoreLabel(seat);
        Tweens::Cancel(label.Object());
        label.Object().SetLocalScale(1);
        label.SetText(std::to_string(_scores[seat]));
    }
    RefreshBoardValue();
}

int Score::CurrentScorePlayer() const {
    return _scores[HumanSeat];
}

int Score::CurrentScoreCPU() const {
    return _scores[ComputerSeat];
}

/// A score comes from a saved match, which may hold any number.
void Score::Add(int seat, int points) {
    // The old score is capped before the addition, so the sum cannot overflow: 2147483640 plus 10
    // becomes 2147483637 plus 10, the largest int. This holds for points of 0 or more. A seat
    // other than 0 or 1 throws.
    _scores.at(seat) = std::min(_scores.at(seat), std::numeric_limits<int>::max() - points) + points;
}

void Score::ComputeFirstTile(const Tile& tile) {
    ScoringMult5(tile.GetValue());
}

void Score::ComputeScore() {
    ScoringMult5(CalcScore());
}

int Score::CalcScore() const {
    return _tileChecker->Line().CalcTableValue();
}

int Score::ComputeHand(const Player& player) {
    return CountHand(player.GetHand().PiecePips(), PlayerConfiguration::GetGameMode());
}

// Outside fives, or when the value earns nothing, the score, the flag and the text stay as they
// are. The flag is not cleared here: Init and SetPlayedScore do that.
void Score::ScoringMult5(int tableValue) {
    const int points = PointsFor(tableValue);
    if (PlayerConfiguration::GetGameMode() == GameModes::MULT_5 && points > 0) {
        Add(_turnController->CurrentPlayerIndex(), points);
        _isPlayesScore = true;
        _view.AmountLabel->SetText("+" + std::to_string(points));
    }
}

void Score::RefreshBoardValue() {
    _view.t_board_count->SetText(std::to_string(_tileChecker->Line().BoardValue()));
}

bool Score::VerifyWinner() const {
    return std::ranges::max(_scores) >= Target();
}

Label& Score::ScoreLabel(int seat) const {
    return seat == HumanSeat ? *_view.t_score_one : *_view.t_score_two;
}

SceneObject& Score::AmountPanel() const {
    return _view.t_score_amount->Object();
}

void Score::ScaleAmount(int seat) {
    PrepareAmount(seat);
    // The panel grows for 0.25 seconds, holds for 0.6 and shrinks for 0.2, so BackScaleAmount runs
    // about 1.05 seconds after the start. MoveAmount begins its own motions at the same moment as
    // the shrinking and waits for the same hold, which keeps them in step.
    Tweens::Scale(AmountPanel(), 1, timeFactorScalingAnimations * 0.5F)
        .Eased(Ease::OutBack)
        .Then([this, seat] {
            MoveAmount(seat);
            Tweens::Scale(AmountPanel(), ShrunkAmountScale, timeFactorScalingAnimations * 0.4F)
                .Delayed(HoldSeconds)
                .Then([this] { BackScaleAmount(); });
        });
}

void Score::PrepareAmount(int /*seat*/) {
    AmountPanel().SetAnchoredPosition({_view.canvasUI->Size().x / 2, AmountY});
}

void Score::MoveAmount(int seat) {
    const Vec2 shift{seat == ComputerSeat ? -80 : -150, 0};
    Tweens::Fade(*_view.t_score_amount, FadedAlpha, 0.2F).Delayed(HoldSeconds);
    Tweens::MoveAnchored(AmountPanel(), _view.t_score_achor->AnchoredPosition() + shift,
                         timeFactorScalingAnimations * 0.3F)
        .Delayed(HoldSeconds);
}

void Score::BackScaleAmount() {
    _view.AmountLabel->SetText({});
    AmountPanel().SetLocalScale(0);
    // The panel is at scale 0 by now, so it regains its full alpha unseen, ready for the next
    // move.
    Tweens::Fade(*_view.t_score_amount, 1, 0.1F);
    RefreshScoreEndTurn();
}

void Score::RefreshScoreEndTurn() {
    RefreshScoreText();
    _turnController->EndTurn();
}

void Score::RefreshScoreText() {
    for (const int seat : {HumanSeat, ComputerSeat}) {
        Label& label = ScoreLabel(seat);
        const std::string text = std::to_string(_scores[seat]);
        // A winning score is left for the result screen to tell.
        if (_scores[seat] < Target() && label.Text() != text) {
            label.SetText(text);
            BounceScore(label);
        }
    }
    _tileChecker->ClearHints();
}

void Score::BounceScore(Label& label) {
    Tweens::Scale(label.Object(), BounceScale, BounceSeconds).Eased(Ease::OutBack);
    // The return starts at 0.25 seconds, shortly before the growth would end at 0.3, and the check
    // follows at 0.55. RefreshScoreEndTurn has ended the turn by then, which is why the check asks
    // whether the game is already over.
    Tweens::Scale(label.Object(), 1, BounceSeconds).Delayed(BounceReturnDelaySeconds).Then([this] {
        CheckWinnerDynamically();
    });
}

void Score::CheckWinnerDynamically() {
    const int target = Game::CurrentState().score_max;
    // A target of 0 or less ends nothing; without that test a score of 0 would already count as a
    // win.
    if (target <= 0 || std::ranges::max(_scores) < target || _turnController->IsGameOver()) {
        return;
    }
    // Equal scores pass true, just as a lead of the human does.
    _computer->CheckStraight(CurrentScorePlayer() >= CurrentScoreCPU());
    _game->FinishGame();
}

void ScoreVessra::PrepareAmount(int seat) {
    View().AmountLabel->SetColor(seat == HumanSeat ? LayoutVessra::blue_Vessra : LayoutVessra::red_Vessra);
    AmountPanel().SetAnchoredPosition({0, AmountY});
}

void ScoreVessra::MoveAmount(int seat) {
    const bool isHuman = seat == HumanSeat;
    // The computer's panel fades from 0.5 to 0.6 seconds and is faint before the shrinking begins.
    // The human's fades from 0.6 to 0.8, while it shrinks.
    Tweens::Fade(*View().t_score_amount, FadedAlpha, isHuman ? 0.2F : 0.1F)
        .Delayed(isHuman ? HoldSeconds : 0.5F);
}

}  // namespace zezavedi::game
