/*
 * Checks once, at the start, whether an object belongs on this device or in this match.
 */
#include "shell/helpers/ConditionalObjects.h"

#include "game/flow/Game.h"
#include "native/apps/DeviceApps.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {

void DisableObjectIfTestAppInstalled::OnStart() {
    Object().SetActive(DeviceApps::IsInstalled(DeviceApps::TestAppId));
}

void CheckTextEnabledOnModes::OnStart() {
    // In a four-player match a text marked for two players is moved away.
    if (Game::CurrentState().is4Players ? enabledOn2Players : enabledOn4Players) {
        Object().SetLocalPosition(FarAwayPosition);
    }
}

}  // namespace zezavedi::game
