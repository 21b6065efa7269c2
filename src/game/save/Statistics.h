// Four counters for each mode, kept in the preferences.
#pragma once

#include "game/model/GameModes.h"

namespace zezavedi::game::Statistics {

/// Records a match that has ended or been abandoned. `score` is the human's.
void CheckStatistics(GameModes mode, bool win, int score);

/// Makes the mode's counters the ones that the getters give. An unknown mode loads nothing.
void LoadStatistics(GameModes mode);
/// Stores the counters loaded last as those of this mode.
void StoreStatistics(GameModes mode);

int GetGamesPlayed();
int GetGamesWon();
int GetGamesLost();
int GetHighScore();

/// Set the stored counters of one mode, or of all, to zero.
void CleanAllFives();
void CleanDraw();
void CleanBlock();
void CleanValues();

}  // namespace zezavedi::game::Statistics
