// How the computer chooses its move. There is no chance in it: the same table and hand give the same move.
#pragma once

#include <optional>
#include <span>

#include "game/rules/LineOfPlay.h"

namespace zezavedi::game {

struct Move {
    /// A place in the hand.
    std::size_t Tile = 0;
    /// A place among the open ends. Without one the tile goes to the nearest end that it fits.
    std::optional<std::size_t> End;

    bool operator==(const Move&) const = default;
};

struct PlayingStyle {
    GameModes Mode = GameModes::MULT_5;
    Difficulty Strength = Difficulty::Easy;
    /// Whether the easy computer gets rid of its doubles first.
    bool PrefersDoubles = true;
};

/// `hand` holds the tiles of the seat's buttons, in their order, and the move names one of them. The
/// follow-ups of a move are counted over `held`, the tiles as dealt and drawn, which a tester's change of a
/// button's tile leaves as they were. Nothing when no tile fits.
std::optional<Move> ChooseMove(std::span<const Pips> hand, std::span<const Pips> held, const LineOfPlay& line,
                               const PlayingStyle& style);

/// One level up or down, as far as there is one.
Difficulty IncreaseDifficulty(Difficulty strength);
Difficulty DecreaseDifficulty(Difficulty strength);

/// The computer's strength, and how near it is to changing.
struct AdaptiveDifficulty {
    Difficulty Strength = Difficulty::Easy;
    /// Rises with each round after which the human is level or ahead, and falls with any other.
    int Straight = 0;

    /// Two steps in one direction change the strength by a level, if there is one to change to.
    AdaptiveDifficulty After(bool humanWon) const;

    bool operator==(const AdaptiveDifficulty&) const = default;
};

}  // namespace zezavedi::game
