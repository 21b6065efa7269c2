/*
 * Holds the chosen mode and strength in one shared record, which the static accessors read and
 * write without an instance. Starting a component only decides whose object outlives the scene.
 */
#include "game/model/PlayerConfiguration.h"

#include "engine/base/PerLaunch.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi::game {
namespace {

// Until something is chosen, the mode is fives and the computer is easy.
struct Choices {
    GameModes Mode = GameModes::MULT_5;
    Difficulty Strength = Difficulty::Easy;
    bool IANotDouble = false;
    Ref<PlayerConfiguration> Survivor;
};

}  // namespace

GameModes PlayerConfiguration::GetGameMode() {
    return PerLaunch<Choices>().Mode;
}

void PlayerConfiguration::SetGameMode(GameModes mode) {
    PerLaunch<Choices>().Mode = mode;
}

Difficulty PlayerConfiguration::GetDificulty() {
    return PerLaunch<Choices>().Strength;
}

void PlayerConfiguration::SetDifficulty(Difficulty difficulty) {
    PerLaunch<Choices>().Strength = difficulty;
}

bool PlayerConfiguration::IANotDouble() {
    return PerLaunch<Choices>().IANotDouble;
}

void PlayerConfiguration::SetIANotDouble(bool on) {
    PerLaunch<Choices>().IANotDouble = on;
}

void PlayerConfiguration::OnStart() {
    Ref<PlayerConfiguration>& survivor = PerLaunch<Choices>().Survivor;
    // A later instance must return here, before it could replace the survivor or keep its own
    // object.
    if (survivor) {
        Object().Destroy();
        return;
    }
    survivor = this;
    Object().KeepAcrossScenes();
}

}  // namespace zezavedi::game
