/*
 * Gathers a cached camera lookup and three components that act on their own: two adjust objects
 * once at the start, and one answers clicks.
 */
#include "shell/helpers/SceneHelpers.h"

#include "engine/base/PerLaunch.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Links.h"
#include "native/apps/DeviceApps.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "shell/notch/ScreenShape.h"

namespace zezavedi::game {

namespace {

struct CameraCache {
    Ref<Camera> Cached;
};

}  // namespace

Camera* CameraHelper::Main() {
    Ref<Camera>& cached = PerLaunch<CameraCache>().Cached;
    // A camera that was not found is not remembered as missing, so the next call looks again.
    if (!cached) {
        cached = Camera::Main();
    }
    return cached.Get();
}

void DisableObjectIfTestAppInstalled::OnStart() {
    Object().SetActive(DeviceApps::IsInstalled(DeviceApps::TestAppId));
}

void OverlayCustomPositioning::OnStart() {
    if (DeviceNotchUtility::HasTopNotch()) {
        // The extra unit leaves a gap: a notch 80 high moves the rectangle down by 81.
        MoveDown(*rectToAdjust, DeviceNotchUtility::TopNotchHeight() + 1);
    }
}

void SimpleOpenHyperlinks::OnPointerClick(const PointerEvent& event) {
    const Ref text = Object().Get<Label>();
    // The label looks up links in its own coordinates, so the click is converted first. A click
    // beside a link yields no value.
    if (const std::optional<std::string> link = text->LinkAt(ScreenToLocal(Object(), event.Position))) {
        Links::Open(*link);
    }
}

}  // namespace zezavedi::game
