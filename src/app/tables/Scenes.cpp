// The game's scenes. A scene's place in this table is its index, and the game starts in the first.
#include "engine/scene/Scenes.h"

#include "app/tables/Tables.h"
#include "contracts/startup/NextSceneLoader.h"
#include "game/scene/GameScene.h"
#include "privacy/deletion/QuitScene.h"
#include "shell/flow/Loader.h"
#include "shell/scenes/ShellScenes.h"

namespace zezavedi::app {

void RegisterScenes() {
    Scenes::Register("Start", BuildStartScene);
    Scenes::Register(std::string(game::SceneNames::Consent), game::BuildConsentScene);
    Scenes::Register(std::string(game::SceneNames::Preloader), game::BuildPreloaderScene);
    Scenes::Register(std::string(game::SceneNames::Menu), game::BuildMenuScene);
    Scenes::Register(std::string(game::SceneNames::Game), game::BuildGameScene);
    Scenes::Register(std::string(privacy::QuitSceneName), privacy::BuildQuitScene);
}

}  // namespace zezavedi::app
