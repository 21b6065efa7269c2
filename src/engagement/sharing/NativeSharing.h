// The native-sharing module: one sharer for each social app.
#pragma once

#include <memory>

#include "core/description/Declarations.h"
#include "engagement/sharing/Sharers.h"

namespace zezavedi::engagement {

/// The sharers of one platform. In the editor and on a desktop there are none.
struct PlatformSharers {
    std::unique_ptr<IFacebookSharing> Facebook;
    std::unique_ptr<IMultimediaSharing> Twitter;
    std::unique_ptr<IWhatsAppSharing> WhatsApp;
    std::unique_ptr<IInstagramSharing> Instagram;
    std::unique_ptr<IMultimediaSharing> Messenger;
};

namespace NativeSharingFactory {

PlatformSharers CreateImplementation();

}  // namespace NativeSharingFactory

class NativeSharing {
public:
    NativeSharing();

    /// Each is null where the platform has no such sharer.
    IFacebookSharing* Facebook() const { return _implementation.Facebook.get(); }
    IMultimediaSharing* Twitter() const { return _implementation.Twitter.get(); }
    IWhatsAppSharing* WhatsApp() const { return _implementation.WhatsApp.get(); }
    IInstagramSharing* Instagram() const { return _implementation.Instagram.get(); }
    IMultimediaSharing* Messenger() const { return _implementation.Messenger.get(); }

private:
    PlatformSharers _implementation;
};
ZZ_MODULE(NativeSharing);

}  // namespace zezavedi::engagement
