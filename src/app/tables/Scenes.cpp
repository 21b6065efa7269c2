// The game's scenes. A scene's place in this table is its index, and the game starts in the first.
#include "engine/scene/Scenes.h"

#include "app/tables/Tables.h"
#include "contracts/startup/NextSceneLoader.h"

namespace zezavedi::app {

void RegisterScenes() {
    Scenes::Register("Start", BuildStartScene);
}

}  // namespace zezavedi::app
