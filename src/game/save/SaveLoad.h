// The saved matches: one record for each mode. Whatever changes one has it written at the frame's end.
#pragma once

#include <optional>

#include "game/model/GameModes.h"
#include "game/save/GameState.h"

/// Where no mode is given, the current one is meant.
namespace zezavedi::game::SaveLoad {

/// Also makes the mode the last one played.
void Save(const GameState& state);
void Save(const GameState& state, GameModes mode);

/// Nothing when no match is stored. A record that cannot be read is logged and cleared.
std::optional<GameState> Load();
std::optional<GameState> Load(GameModes mode);
/// Makes the mode stored last the current one, and loads its match.
std::optional<GameState> LoadLastGame();

void CleanSavedGame();
void CleanSavedGame(GameModes mode);

/// Both are on unless a tester switches them off.
void SetSaveEnabled(bool enabled);
void SetLoadEnabled(bool enabled);

}  // namespace zezavedi::game::SaveLoad
