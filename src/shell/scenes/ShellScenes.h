// The builders of the scenes before the match.
#pragma once

namespace zezavedi::game {

void BuildConsentScene();
void BuildPreloaderScene();
void BuildMenuScene();

/// The preloader's objects that last for the rest of the launch: the options, the sounds, the target score,
/// the loader, the back key and the bridge.
void AddLastingObjects();

}  // namespace zezavedi::game
