// The screens that are reported to analytics.
#pragma once

#include "core/description/Declarations.h"

namespace zezavedi::game {

// Lets `ScreenOfMode` find a screen by adding the game mode's number to the first entry of a trio:
// mode 1 after a round gives `EndRoundZezavediDRAW`. Each trio must therefore stay contiguous and
// in the order of the modes.
enum class AppScreen {
    EndRoundZezavediMULT_5,
    EndRoundZezavediDRAW,
    EndRoundZezavediBLOCK,
    EndGameZezavediMULT_5,
    EndGameZezavediDRAW,
    EndGameZezavediBLOCK,
    GameLaunch,
    Game,
    EndRound,
    EndGame,
    Store,
    Settings,
    Result,
    MainMenu,
    Rules,
    Tutorial,
};
ZZ_ENUM(AppScreen, EndRoundZezavediMULT_5, EndRoundZezavediDRAW, EndRoundZezavediBLOCK, EndGameZezavediMULT_5,
        EndGameZezavediDRAW, EndGameZezavediBLOCK, GameLaunch, Game, EndRound, EndGame, Store, Settings,
        Result, MainMenu, Rules, Tutorial);

}  // namespace zezavedi::game
