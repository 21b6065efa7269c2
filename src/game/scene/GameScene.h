// The scene in which a match is played.
#pragma once

namespace zezavedi::game {

/// Plays the saved match of the current mode, or a new one.
void BuildGameScene();

}  // namespace zezavedi::game
