/*
 * Picks a move by comparing the tiles that fit, with rules that depend on difficulty and mode.
 * ChooseMove is the way in: an empty table goes to the starter rule, and otherwise each level
 * either ranks single tiles through LastBest or weighs every pairing of tile and end through
 * ChooseCandidate. The first way leaves the end open, the second names it. Nothing is kept between
 * calls, and AdaptiveDifficulty likewise returns a new value instead of changing itself.
 */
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
        // The >= lets a later tile win a tie. With > the first would win, and each rule built on
        // this would choose differently.
        if (qualifies(hand[index]) && (!best || rank(hand[index]) >= rank(hand[best->Tile]))) {
            best = Move{index};
        }
    }
    return best;
}

bool hasDoubleOfValue(Tiles hand, int value) {
    return std::ranges::count(hand, Pips{value, value}) > 0;
}

/// The double of that value, or else the last tile that shows it.
std::optional<Move> getTileOfValue(Tiles hand, int value) {
    const auto shows = [value](Pips tile) { return tile.Shows(value); };
    // The rank is a bool, and true is above false. For value 5, the hand 3-5, 5-5, 5-1 gives 5-5,
    // since 5-1 ranks lower.
    return LastBest(hand, shows, std::mem_fn(&Pips::IsDouble));
}

/// Opens with the value that the hand shows most often.
std::optional<Move> ChooseStarterTile(Tiles hand) {
    const auto strength = [hand](int value) {
        // Pairs compare the count first, and the double only breaks ties. In 2-3, 3-6, 6-6 both 3
        // and 6 show on two tiles, so 6 wins by its double.
        return std::pair(std::ranges::count_if(hand, [value](Pips tile) { return tile.Shows(value); }),
                         hasDoubleOfValue(hand, value));
    };
    int best = 0;
    for (int value = 1; value <= MostPips; ++value) {
        // The strict > keeps the lower value when both parts are equal. An empty hand stays at 0,
        // for which no tile is found.
        best = strength(value) > strength(best) ? value : best;
    }
    return getTileOfValue(hand, best);
}

struct Candidate {
    Move Play;
    Pips Tile;
    /// What the move would score in fives.
    int Points = 0;
    /// How often another tile that the seat holds would fit an end afterwards.
    int FollowUps = 0;
};

/// The ends change, but the tile is valued as if it were not on the table yet.
Candidate Weigh(Tiles hand, Tiles held, LineOfPlay line, std::size_t tile, std::size_t end) {
    // The line is a copy, so the caller's ends stay untouched. The new end is added at the back
    // first, which keeps the index of the covered one valid for the erase.
    line.Ends.push_back(FreeEndOf(hand[tile], line.Ends[end].Value));
    line.Ends.erase(line.Ends.begin() + static_cast<std::ptrdiff_t>(end));

    Candidate candidate{{tile, end}, hand[tile], PointsFor(line.CalcTableValue())};
    for (const Pips other : held) {
        for (const OpenEnd& open : line.Ends) {
            // A tile counts once for each end it fits. With 5 and 5 open, a held 5-1 adds 2. The
            // played tile is left out by its pips.
            candidate.FollowUps += other != hand[tile] && other.Shows(open.Value) ? 1 : 0;
        }
    }
    return candidate;
}

/// Whether a later candidate takes the place of the choice so far.
using Preference = bool (*)(const Candidate& later, const Candidate& choice);

bool verif_tiles_normal_mult_5(const Candidate& later, const Candidate& choice) {
    // Either reason is enough, so a later double worth 0 replaces a plain tile worth 10.
    return later.Points > choice.Points || (later.Tile.IsDouble() && !choice.Tile.IsDouble());
}

bool verif_tiles_hard_drawblock(const Candidate& later, const Candidate& choice) {
    // Both conditions must hold. A heavier tile with fewer follow-ups loses, and so does a lighter
    // one with more. At equal weight the earlier candidate stays.
    return later.FollowUps >= choice.FollowUps && WeightOf(later.Tile) > WeightOf(choice.Tile);
}

bool verif_tiles_hard_mult_5(const Candidate& later, const Candidate& choice) {
    // Follow-ups and weight count only between moves that score the same.
    return later.Points > choice.Points ||
           (later.Points == choice.Points && verif_tiles_hard_drawblock(later, choice));
}

std::optional<Move> ChooseCandidate(Tiles hand, Tiles held, const LineOfPlay& line, Preference prefers) {
    std::optional<Candidate> choice;
    for (std::size_t tile = 0; tile < hand.size(); ++tile) {
        for (std::size_t end = 0; end < line.Ends.size(); ++end) {
            // A tile that fits two ends is weighed once for each, as the points and follow-ups can
            // differ.
            if (!hand[tile].Shows(line.Ends[end].Value)) {
                continue;
            }
            if (const Candidate candidate = Weigh(hand, held, line, tile, end);
                !choice || prefers(candidate, *choice)) {
                choice = candidate;
            }
        }
    }
    return choice ? std::optional(choice->Play) : std::nullopt;
}

auto FitsInto(const LineOfPlay& line) {
    return [&line](Pips tile) { return line.Accepts(tile); };
}

std::optional<Move> ChooseEasy(Tiles hand, const LineOfPlay& line, bool prefersDoubles) {
    // Without the preference every rank is false, so the last tile that fits is taken. With it,
    // the last fitting double goes first.
    return LastBest(hand, FitsInto(line), [=](Pips tile) { return prefersDoubles && tile.IsDouble(); });
}

std::optional<Move> NormalGameMult5(Tiles hand, Tiles held, const LineOfPlay& line) {
    return ChooseCandidate(hand, held, line, verif_tiles_normal_mult_5);
}

std::optional<Move> NormalDrawNBlock(Tiles hand, const LineOfPlay& line) {
    // The heaviest fitting tile wins, and the later one among equals.
    return LastBest(hand, FitsInto(line), WeightOf);
}

std::optional<Move> ChooseNormal(Tiles hand, Tiles held, const LineOfPlay& line, GameModes mode) {
    return mode == GameModes::MULT_5 ? NormalGameMult5(hand, held, line) : NormalDrawNBlock(hand, line);
}

std::optional<Move> HardGameMult5(Tiles hand, Tiles held, const LineOfPlay& line) {
    return ChooseCandidate(hand, held, line, verif_tiles_hard_mult_5);
}

std::optional<Move> HardFocusCleanHand(Tiles hand, Tiles held, const LineOfPlay& line) {
    return ChooseCandidate(hand, held, line, verif_tiles_hard_drawblock);
}

std::optional<Move> ChooseHard(Tiles hand, Tiles held, const LineOfPlay& line, GameModes mode) {
    return mode == GameModes::MULT_5 ? HardGameMult5(hand, held, line) : HardFocusCleanHand(hand, held, line);
}

}  // namespace

std::optional<Move> ChooseMove(Tiles hand, Tiles held, const LineOfPlay& line, const PlayingStyle& style) {
    // This comes before the difficulty, so all levels open a round in the same way.
    if (line.TilesOnTable == 0) {
        return ChooseStarterTile(hand);
    }
    switch (style.Strength) {
        case Difficulty::Hard: return ChooseHard(hand, held, line, style.Mode);
        case Difficulty::Normal: return ChooseNormal(hand, held, line, style.Mode);
        default: return ChooseEasy(hand, line, style.PrefersDoubles);
    }
}

Difficulty IncreaseDifficulty(Difficulty strength) {
    return strength == Difficulty::Easy ? Difficulty::Normal : Difficulty::Hard;
}

Difficulty DecreaseDifficulty(Difficulty strength) {
    return strength == Difficulty::Hard ? Difficulty::Normal : Difficulty::Easy;
}

AdaptiveDifficulty AdaptiveDifficulty::After(bool humanWon) const {
    // Multiplying by the step turns a run of losses into a positive number, so one comparison
    // serves both directions.
    const int step = humanWon ? 1 : -1;
    // Whatever was stored, the count starts from within its range.
    const int straight = std::clamp(Straight, -StraightThatChangesLevel, StraightThatChangesLevel) + step;
    // From 1, a win makes 2 and changes the level, while a loss makes 0 and only the count moves.
    if (straight * step < StraightThatChangesLevel) {
        return {Strength, straight};
    }
    const Difficulty next = humanWon ? IncreaseDifficulty(Strength) : DecreaseDifficulty(Strength);
    // A new level starts from 0. At the top or bottom the count stays one step out, so after a win
    // at Hard it takes three losses to drop: 1, 0, -1, -2.
    return {next, next == Strength ? step : 0};
}

}  // namespace zezavedi::game
