// The rule sets and the computer's strengths. Their names and numbers are stored, and reported to analytics.
#pragma once

#include "core/description/Description.h"

namespace zezavedi::game {

enum class GameModes {
    /// Open ends that add up to a multiple of five score; a blocked player draws.
    MULT_5 = 0,
    /// No points in play; a blocked player draws.
    DRAW = 1,
    /// No points in play; a blocked player passes.
    BLOCK = 2,
};
ZZ_ENUM(GameModes, MULT_5, DRAW, BLOCK);

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };
ZZ_ENUM(Difficulty, Easy, Normal, Hard);

}  // namespace zezavedi::game
