// Turns the round on the screen into what is saved of it.
#pragma once

#include "game/flow/GameManager.h"
#include "game/save/GameState.h"

namespace zezavedi::game {

MatchState TakeSnapshot(const Managers& all);

}  // namespace zezavedi::game
