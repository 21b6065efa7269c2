// Components that take their object off the screen on the devices or in the matches that it is not for.
#pragma once

#include "engine/scene/SceneObject.h"

namespace zezavedi::game {

/// Takes its object out of the Android build's screens.
class AndroidRemover final : public Component {
    void OnStart() override { Object().SetActive(false); }
};

/// Despite its name, keeps its object only on devices that have the studio's test app.
class DisableObjectIfTestAppInstalled final : public Component {
    void OnStart() override;
};

/// Moves a text off the screen when it is meant for another number of seats than the live match has.
class CheckTextEnabledOnModes final : public Component {
public:
    bool enabledOn2Players = false;
    bool enabledOn4Players = false;

private:
    void OnStart() override;
};

}  // namespace zezavedi::game
