/*
 * Turns the hand, the line of play and the configured difficulty into input for the move rules,
 * and their answer back into a button and a face. SetupManager has to run first, because choosing
 * a move reads the tile checker stored there. CheckStraight then adjusts the difficulty and saves
 * it, so that the next SetupManager resumes from it.
 */
#include "game/players/CPU.h"

#include "engine/platform/Preferences.h"
#include "game/model/PlayerConfiguration.h"
#include "game/players/Judgement.h"
#include "game/rules/TileChecker.h"

namespace zezavedi::game {
namespace {

constexpr std::string_view StraightKey = "current_straight_ia";
constexpr std::string_view DifficultyKey = "difficulty_ia";

Difficulty LoadDifficulty() {
    const auto stored = static_cast<Difficulty>(Preferences::GetInt(DifficultyKey));
    // A stored number that is no defined level falls back to Easy, and so does every level while
    // IANotDouble is set.
    return IsDefined(stored) && !PlayerConfiguration::IANotDouble() ? stored : Difficulty::Easy;
}

}  // namespace

CPU::CPU(HandCPU& hand, SceneObject& passTurnFlag) : Player(hand, passTurnFlag), _rows(hand) {}

void CPU::SetupManager(TileChecker& tileChecker) {
    _tileChecker = tileChecker;
    _currentValueToMeasureWinOrLosses = Preferences::GetInt(StraightKey);
    PlayerConfiguration::SetDifficulty(LoadDifficulty());
}

ButtonTile* CPU::ChooseTileButton() {
    _choosedFaceOut = nullptr;
    // A button set from outside goes before the rules, and has no face because the last one is
    // already cleared.
    if (_choosedButton) {
        return _choosedButton.Get();
    }
    const PlayingStyle style{PlayerConfiguration::GetGameMode(), PlayerConfiguration::GetDificulty(),
                             !PlayerConfiguration::IANotDouble()};
    const std::optional<Move> move =
        ChooseMove(GetHand().ButtonPips(), GetHand().PiecePips(), _tileChecker->Line(), style);
    // The end is an index into Line().Ends, so GetTail() must list its faces in the same order.
    if (move && move->End) {
        _choosedFaceOut = _tileChecker->GetTail()[*move->End];
    }
    return move ? GetHand().Buttons()[move->Tile].Get() : nullptr;
}

void CPU::CheckStraight(bool won) {
    const AdaptiveDifficulty next =
        AdaptiveDifficulty{PlayerConfiguration::GetDificulty(), _currentValueToMeasureWinOrLosses}.After(won);
    _currentValueToMeasureWinOrLosses = next.Straight;
    PlayerConfiguration::SetDifficulty(next.Strength);
    Preferences::SetInt(StraightKey, next.Straight);
    Preferences::SetInt(DifficultyKey, static_cast<int>(next.Strength));
}

}  // namespace zezavedi::game
