/*
 * Hands scene loads, by index or by name, to the engine, and the clearing to the save store.
 */
#include "shell/flow/Loader.h"

#include "engine/scene/Scenes.h"
#include "game/save/SaveLoad.h"

namespace zezavedi::game {

void Loader::load_scene(int index) {
    Scenes::Load(index);
}

void Loader::load_scene(std::string_view name) {
    Scenes::Load(name);
}

void Loader::CleanState() {
    SaveLoad::CleanSavedGame();
}

}  // namespace zezavedi::game
