// Sharing through the native side of an iOS build. On a device without that side, nothing is shared.
#pragma once

#include "engagement/sharing/NativeSharing.h"
#include "engine/graphics/Sprite.h"
#include "sdk/sharing/IosSharing.h"

namespace zezavedi::engagement {

/// There is none for Facebook.
PlatformSharers NativeSharingIos();

/// How each post into one app has ended.
struct IosPostEvents {
    Event<> OnPostSuccessful;
    Event<> OnPostCanceled;
    Event<> OnPostFailed;

    static IosPostEvents& Of(sdk::IosSocialApp app);
};

/// Keeps the one callback that waits for the native chooser.
namespace SharingIosHelper {

void ShowChooser(const std::string& message, const Sprite& image, std::function<void(bool success)> onShared);
/// For the native side.
void OnShared(bool success);

}  // namespace SharingIosHelper

}  // namespace zezavedi::engagement
