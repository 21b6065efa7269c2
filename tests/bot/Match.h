// The way into a match, and a look at the one being played.
#pragma once

#include <optional>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/model/GameModes.h"
#include "game/model/TileSet.h"
#include "game/save/GameState.h"

namespace zezavedi::test {

/// The game scene's managers; null in any other scene, and until the first round has been set up.
const game::Managers* FindMatch();

/// Loads the game scene at the frame's end, as the menu would, with the saved match of the mode if it has
/// one. The preloader must have been reached. Without a target it is the mode's lowest.
void OpenMatch(game::GameModes mode, std::optional<int> target = {});

int IdOf(game::Pips tile);

/// A round in which one tile has been played.
struct Position {
    game::GameModes Mode = game::GameModes::DRAW;
    game::Pips Opening;
    std::vector<game::Pips> Human;
    std::vector<game::Pips> Computer;
    std::vector<game::Pips> Boneyard;
    int ToMove = game::HumanSeat;
    int HumanScore = 0;
    int ComputerScore = 0;

    /// For a match to the mode's lowest target.
    game::GameState AsSavedMatch() const;
};

}  // namespace zezavedi::test
