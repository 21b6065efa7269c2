// The ways into the game scene, which every button that starts or continues a match shares.
#pragma once

namespace zezavedi::game {

struct GameState;

/// False for a match that has been decided: it was counted then, and is only still there because the player
/// left from its result.
bool IsInProgress(const GameState& state);

/// Opens the current mode's saved match.
void ContinueMatch();
/// Gives up the live match, which counts as lost if it is in progress, and opens a new one.
void ReplaceMatch();
/// The same, after asking for the interstitial.
void StartNewMatch();

}  // namespace zezavedi::game
