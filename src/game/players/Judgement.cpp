#include "game/players/Judgement.h"

#include <algorithm>
#include <functional>

namespace zezavedi::game {

namespace {

using Tiles = std::span<const Pips>;

constexpr int StraightThatChangesLevel = 2;

/// Of the tiles that qualify, the one of the highest rank, and the last among equals.
template <class Qualifies, class Rank>
std::optional<Move> LastBest(Tiles hand, Qualifies qualifies, Rank rank) {
    std::optional<Move> best;
    for (std::size_t index = 0; index < hand.size(); ++index) {
        if (qualifies(hand[index]) && (!best || rank(hand[index]) >= rank(hand[best->Tile]))) {
            best = Move{index};
        }
    }
    return best;
}

/// Opens with the value that the hand shows most often.
std::optional<Move> ChooseStarterTile(Tiles hand) {
    const auto strength = [hand](int value) {
        return std::pair(std::ranges::count_if(hand, [value](Pips tile) { return tile.Shows(value); }),
                         std::ranges::count(hand, Pips{value, value}) > 0);
    };
    int best = 0;
    for (int value = 1; value <= MostPips; ++value) {
        best = strength(value) > strength(best) ? value : best;
    }
    return LastBest(
        hand, [best](Pips tile) { return tile.Shows(best); }, std::mem_fn(&Pips::IsDouble));
}

struct Candidate {
    Move Play;
    Pips Tile;
    /// What the move would score in fives.
    int Points = 0;
    /// How often another tile of the hand would fit an end afterwards.
    int FollowUps = 0;
};

/// The ends change, but the tile is valued as if it were not on the table yet.
Candidate Weigh(Tiles hand, LineOfPlay line, std::size_t tile, std::size_t end) {
    line.Ends.push_back(FreeEndOf(hand[tile], line.Ends[end].Value));
    line.Ends.erase(line.Ends.begin() + static_cast<std::ptrdiff_t>(end));

    Candidate candidate{{tile, end}, hand[tile], PointsFor(line.CalcTableValue())};
    for (std::size_t other = 0; other < hand.size(); ++other) {
        for (const OpenEnd& open : line.Ends) {
            candidate.FollowUps += other != tile && hand[other].Shows(open.Value) ? 1 : 0;
        }
    }
    return candidate;
}

/// Whether a later candidate takes the place of the choice so far.
using Preference = bool (*)(const Candidate& later, const Candidate& choice);

bool NormalGameMult5(const Candidate& later, const Candidate& choice) {
    return later.Points > choice.Points || (later.Tile.IsDouble() && !choice.Tile.IsDouble());
}

bool HardFocusCleanHand(const Candidate& later, const Candidate& choice) {
    return later.FollowUps >= choice.FollowUps && WeightOf(later.Tile) > WeightOf(choice.Tile);
}

bool HardGameMult5(const Candidate& later, const Candidate& choice) {
    return later.Points > choice.Points ||
           (later.Points == choice.Points && HardFocusCleanHand(later, choice));
}

std::optional<Move> ChooseCandidate(Tiles hand, const LineOfPlay& line, Preference prefers) {
    std::optional<Candidate> choice;
    for (std::size_t tile = 0; tile < hand.size(); ++tile) {
        for (std::size_t end = 0; end < line.Ends.size(); ++end) {
            if (!hand[tile].Shows(line.Ends[end].Value)) {
                continue;
            }
            if (const Candidate candidate = Weigh(hand, line, tile, end);
                !choice || prefers(candidate, *choice)) {
                choice = candidate;
            }
        }
    }
    return choice ? std::optional(choice->Play) : std::nullopt;
}

}  // namespace

std::optional<Move> ChooseMove(Tiles hand, const LineOfPlay& line, const PlayingStyle& style) {
    if (line.TilesOnTable == 0) {
        return ChooseStarterTile(hand);
    }
    const bool isFives = style.Mode == GameModes::MULT_5;
    const auto fits = [&line](Pips tile) { return line.Accepts(tile); };
    switch (style.Strength) {
        case Difficulty::Hard:
            return ChooseCandidate(hand, line, isFives ? HardGameMult5 : HardFocusCleanHand);
        case Difficulty::Normal:
            return isFives ? ChooseCandidate(hand, line, NormalGameMult5) : LastBest(hand, fits, WeightOf);
        default:
            return LastBest(hand, fits,
                            [&style](Pips tile) { return style.PrefersDoubles && tile.IsDouble(); });
    }
}

AdaptiveDifficulty AdaptiveDifficulty::After(bool humanWon) const {
    const int step = humanWon ? 1 : -1;
    // Whatever was stored, the count starts from within its range.
    const int straight = std::clamp(Straight, -StraightThatChangesLevel, StraightThatChangesLevel) + step;
    if (straight * step < StraightThatChangesLevel) {
        return {Strength, straight};
    }
    if (Strength == (humanWon ? Difficulty::Hard : Difficulty::Easy)) {
        return {Strength, step};
    }
    return {static_cast<Difficulty>(static_cast<int>(Strength) + step), 0};
}

}  // namespace zezavedi::game
