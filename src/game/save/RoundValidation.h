// Checks a saved round as a whole, before any of it reaches the table.
#pragma once

#include <optional>
#include <string_view>

#include "game/save/GameState.h"

namespace zezavedi::game {

/// What keeps the round from being played on; nothing when it is sound or has not started.
std::optional<std::string_view> FindFault(const MatchState& round);

}  // namespace zezavedi::game
