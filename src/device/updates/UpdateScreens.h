// What the store shows of an update. Main thread only.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "sdk/updates/AppUpdateManager.h"

namespace zezavedi {
class Image;
class SceneObject;
}  // namespace zezavedi

namespace zezavedi::device::UpdateScreens {

struct Progress {
    /// Destroying it closes the display.
    Ref<SceneObject> Overlay;
    Ref<Image> Bar;

    void Set(float share) const;
};

void AskForConsent(Action accept, Action decline);
/// A flexible update gets a notice over the running game, an immediate one the whole screen.
Progress ShowDownload(sdk::AppUpdateType type);
Progress ShowInstallation();
void ShowFailure();

}  // namespace zezavedi::device::UpdateScreens
