// Who opens a round, and with which tile.
#pragma once

#include <optional>
#include <span>

#include "game/model/GameModes.h"
#include "game/model/Seats.h"
#include "game/model/TileSet.h"

namespace zezavedi::game {

/// The place in the hand of its heaviest double or, without one, its heaviest tile: the first among equals.
std::optional<std::size_t> BigTileOf(std::span<const Pips> hand);

struct RoundStart {
    GameModes Mode = GameModes::MULT_5;
    /// Neither side has any points.
    bool IsFirstRound = true;
    int LastWinner = NoSeat;
    int LastStarter = HumanSeat;
    std::optional<Pips> HumanBigTile;
    std::optional<Pips> ComputerBigTile;
};

/// Big tiles compare by their pips alone, so a 6|5 opens before a 3|3. Nothing for an unknown mode.
std::optional<int> ChooseStarterPlayerForTheMatch(const RoundStart& round);

}  // namespace zezavedi::game
