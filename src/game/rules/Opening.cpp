/*
 * Finds a hand's heaviest tile, and picks the seat that opens a round from the mode, the last
 * round's result and both sides' heaviest tiles.
 */
#include "game/rules/Opening.h"

#include <algorithm>

namespace zezavedi::game {
namespace {

int FindPlayerWithHighestDoubleOrTile(const RoundStart& round) {
    // A side without a tile weighs -1, so it loses to a side with one. Equal weights, also two of
    // -1, go to the human.
    const auto weight = [](const std::optional<Pips>& tile) { return tile ? tile->Sum() : -1; };
    return weight(round.ComputerBigTile) > weight(round.HumanBigTile) ? ComputerSeat : HumanSeat;
}

}  // namespace

std::optional<std::size_t> BigTileOf(std::span<const Pips> hand) {
    const auto big = std::ranges::max_element(hand, {}, WeightOf);
    return hand.empty() ? std::nullopt : std::optional<std::size_t>(big - hand.begin());
}

std::optional<int> ChooseStarterPlayerForTheMatch(const RoundStart& round) {
    if (!IsDefined(round.Mode)) {
        return std::nullopt;
    }
    if (round.IsFirstRound) {
        return FindPlayerWithHighestDoubleOrTile(round);
    }
    if (round.Mode != GameModes::MULT_5) {
        return OpponentOf(round.LastStarter);
    }
    return TakesTurns(round.LastWinner) ? round.LastWinner : FindPlayerWithHighestDoubleOrTile(round);
}

}  // namespace zezavedi::game
