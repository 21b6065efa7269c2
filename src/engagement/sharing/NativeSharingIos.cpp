/*
 * Turns each share into a post for the native side and passes its outcome back. An outcome first
 * raises the event that all listeners of that app share, then runs the callback of the single
 * post. The events and the pending chooser callback live in one state object for each launch, not
 * in the sharers, so static functions can reach them.
 */
#include "engagement/sharing/NativeSharingIos.h"

#include <map>

#include "core/util/text/Base64.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "sdk/Installed.h"

namespace zezavedi::engagement {
namespace {

/// A picture of the screen, as the game takes it to share.
constexpr std::size_t LargestImageBytes = 32 << 20;

using sdk::IosSocialApp;
using sdk::PostOutcome;
using Text = const std::string&;

struct IosSharingState {
    std::map<IosSocialApp, IosPostEvents> Events;
    std::function<void(bool success)> PendingChooser;
};

// Without a native side it returns at once, and neither an event nor a callback follows.
void Post(IosSocialApp app, const sdk::IosPost& post, MessageCallbacks callbacks = {}) {
    auto* native = sdk::Find<sdk::IIosSharing>();
    if (native == nullptr) {
        return;
    }
    // The callbacks are moved into the handler because the outcome can arrive after Post has
    // returned. The events are looked up only then, by app.
    native->Post(app, post, [app, callbacks = std::move(callbacks)](PostOutcome outcome) {
        const auto end = [](const Event<>& event, const Action& callback) {
            event.Raise();
            if (callback) {
                callback();
            }
        };
        const IosPostEvents& events = IosPostEvents::Of(app);
        switch (outcome) {
            case PostOutcome::Successful: return end(events.OnPostSuccessful, callbacks.OnSuccess);
            case PostOutcome::Canceled: return end(events.OnPostCanceled, callbacks.OnCancel);
            case PostOutcome::Failed: return end(events.OnPostFailed, callbacks.OnFailure);
        }
    });
}

// The app is a template argument, so a sharer gets its text sharing by naming its interface and
// its app, and adds only the image part.
template <class Interface, IosSocialApp App>
class MessageSharer : public Interface {
    void ShareMessage(Text message, MessageCallbacks callbacks) override {
        Post(App, {.Message = message}, std::move(callbacks));
    }
};

class IosTwitterSharer final : public MessageSharer<IMultimediaSharing, IosSocialApp::Twitter> {
    using IMultimediaSharing::ShareImage;
    void ShareImage(Text imagePath, Text message) override {
        const std::optional<std::string> png = Files::Read(imagePath, LargestImageBytes);
        // Decoding serves only as a check: the bytes that are sent are those of the file. A file
        // that cannot be read and one that cannot be decoded both end in the exception, before
        // anything is posted.
        if (!png || !Texture::Decode(*png)) {
            throw std::runtime_error("Not a PNG file: " + imagePath);
        }
        // Image holds Base64 data here, whereas the WhatsApp and Instagram sharers put a file path
        // into the same field.
        Post(IosSocialApp::Twitter, {.Message = message, .Image = Base64::Encode(*png)});
    }
};

class IosWhatsAppSharer final : public MessageSharer<IWhatsAppSharing, IosSocialApp::WhatsApp> {
    void ShareImage(Text imagePath) override { Post(IosSocialApp::WhatsApp, {.Image = imagePath}); }
};

class IosMessengerSharer final : public MessageSharer<IMultimediaSharing, IosSocialApp::Messenger> {
    using IMultimediaSharing::ShareImage;
    void ShareImage(Text /*imagePath*/, Text /*message*/) override {
        throw NotImplementedException(
            "Sharing images is not implemented, because it requires using swift code instead of Obj-C");
    }
};

class IosInstagramSharer final : public IInstagramSharing {
    void ShareImage(Text imagePath, Text message) override {
        Post(IosSocialApp::Instagram, {.Message = message, .Image = imagePath});
    }

    void ShareVideo(Text /*videoPath*/) override { throw NotImplementedException(); }
};

}  // namespace

// Facebook is not named, so its pointer stays null and callers must test it.
PlatformSharers NativeSharingIos() {
    return {.Twitter = std::make_unique<IosTwitterSharer>(),
            .WhatsApp = std::make_unique<IosWhatsAppSharer>(),
            .Instagram = std::make_unique<IosInstagramSharer>(),
            .Messenger = std::make_unique<IosMessengerSharer>()};
}

IosPostEvents& IosPostEvents::Of(IosSocialApp app) {
    // The first request for an app creates its empty events. A std::map keeps its elements in
    // place, so the reference stays valid when other apps are added.
    return PerLaunch<IosSharingState>().Events[app];
}

void SharingIosHelper::ShowChooser(Text /*message*/, const Sprite& /*image*/,
                                   std::function<void(bool success)> onShared) {
    // A newer callback replaces one that is still waiting, which then never runs.
    PerLaunch<IosSharingState>().PendingChooser = std::move(onShared);
}

void SharingIosHelper::OnShared(bool success) {
    // The slot is emptied before the call. A callback may therefore store a new one without losing
    // it, and a second report finds nothing to run.
    if (const auto pending = std::exchange(PerLaunch<IosSharingState>().PendingChooser, {})) {
        pending(success);
    }
}

}  // namespace zezavedi::engagement
