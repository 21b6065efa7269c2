/*
 * Hands an invitation to one named app or to a chooser, with one implementation for each kind of
 * platform. Android sends both through the system share sheet and differs only in whether a target
 * is set; iOS posts text through the native sharers. Elsewhere nothing leaves the game, and calls
 * are logged or reported as successful. The result goes back as a bool, which decides whether
 * ShareManager tries the next app.
 */
#include "engagement/sharing/SharePlatforms.h"

#include "engagement/sharing/NativeSharingIos.h"
#include "engine/base/Log.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"
#include "sdk/sharing/ShareSheet.h"

namespace zezavedi::engagement {
namespace {

using ShareCallback = ISharePlatform::ShareCallback;
using Text = const std::string&;

// Callbacks are optional, and calling an empty std::function would throw.
void Report(const ShareCallback& callback, bool success) {
    if (callback) {
        callback(success);
    }
}

class AndroidSharePlatform final : public Owner, public ISharePlatform {
public:
    // Android identifies an app by its package name, which serves both for the installation check
    // and as the target of the share.
    std::string_view FacebookMessengerId() const override { return "com.facebook.orca"; }
    std::string_view WhatsAppId() const override { return "com.whatsapp"; }

    // Only WhatsApp receives the image; for Messenger an empty sprite is passed, which FilesOf
    // turns into an empty list.
    void Share(SharingApp sharingApp, Text text, const Sprite& image, ShareCallback callback) override {
        const bool isWhatsApp = sharingApp == SharingApp::whatsapp;
        Send({.Text = text,
              .Files = FilesOf(isWhatsApp ? image : Sprite()),
              .Target = std::string(isWhatsApp ? WhatsAppId() : FacebookMessengerId())},
             std::move(callback));
    }

    void ShowChooser(const Invitation& invitation) override {
        // With no target set, the choice of app is left to the share sheet. The callback is empty
        // because ShowChooser has nobody to report to.
        Send({.Title = invitation.Title,
              .Subject = invitation.Subject,
              .Text = invitation.Message,
              .Files = FilesOf(invitation.Image)},
             {});
    }

private:
    static std::vector<sdk::SharedImage> FilesOf(const Sprite& image) {
        if (!image) {
            return {};
        }
        return {{"Image.png", image}};
    }

    // Takes the request and the callback by value: a coroutine keeps its own copies across
    // co_await, while references could dangle by the time the answer comes. Any result other than
    // Shared is reported as false.
    Task<> Send(sdk::ShareRequest request, ShareCallback callback) {
        const Task<sdk::ShareResult> answer = sdk::Get<sdk::IShareSheet>().Share(request);
        const sdk::ShareResult result = co_await answer;
        Report(callback, result == sdk::ShareResult::Shared);
    }
};

class IosSharePlatform final : public ISharePlatform {
public:
    // Only a reference is kept, so the sharers must outlive this platform.
    explicit IosSharePlatform(const NativeSharing& nativeSharing) : _nativeSharing(nativeSharing) {}

    // On iOS these are URL schemes, not package names.
    std::string_view FacebookMessengerId() const override { return "fb-messenger"; }
    std::string_view WhatsAppId() const override { return "whatsapp"; }

    void Share(SharingApp sharingApp, Text text, const Sprite& /*image*/, ShareCallback callback) override {
        // Builds an action with a fixed answer for each outcome. Cancelling and failing both give
        // false, so the caller cannot tell them apart.
        const auto reporting = [callback](bool success) -> Action {
            return [=] { Report(callback, success); };
        };
        const MessageCallbacks callbacks{reporting(true), reporting(false), reporting(false)};
        if (sharingApp == SharingApp::whatsapp) {
            // Neither pointer needs a null test, as this class is created only on iOS, where
            // NativeSharingIos supplies both sharers.
            _nativeSharing.WhatsApp()->ShareMessage(text, callbacks);
        } else if (sharingApp == SharingApp::facebook) {
            _nativeSharing.Messenger()->ShareMessage(text, callbacks);
        }
    }

    void ShowChooser(const Invitation& invitation) override {
        SharingIosHelper::ShowChooser(invitation.Message, invitation.Image, {});
    }

private:
    const NativeSharing& _nativeSharing;
};

class DummySharePlatform : public ISharePlatform {
public:
    std::string_view FacebookMessengerId() const override { return {}; }
    std::string_view WhatsAppId() const override { return {}; }

    void Share(SharingApp /*sharingApp*/, Text /*text*/, const Sprite& /*image*/,
               ShareCallback callback) override {
        // Reports success at once, so ShareManager stops here and does not go on to the next app.
        Report(callback, true);
    }

    void ShowChooser(const Invitation& /*invitation*/) override { Log::Info("Show chooser"); }
};

// Inherits the instant success of Share and only adds the text of the invitation to the log, so it
// can be read without a device.
class EditorSharePlatform final : public DummySharePlatform {
public:
    void ShowChooser(const Invitation& invitation) override {
        Log::Info("Sharing:\n{}\n{}\n{}", invitation.Title, invitation.Subject, invitation.Message);
        Log::Info("Show app chooser");
    }
};

}  // namespace

std::unique_ptr<ISharePlatform> SharePlatformFactory::Create(const NativeSharing& nativeSharing) {
    // The editor is tested before the platforms, so it logs even if one of their tests would hold
    // as well.
    if (Native::IsEditor()) {
        return std::make_unique<EditorSharePlatform>();
    }
    if (Native::IsAndroid()) {
        return std::make_unique<AndroidSharePlatform>();
    }
    if (Native::IsIos()) {
        return std::make_unique<IosSharePlatform>(nativeSharing);
    }
    return std::make_unique<DummySharePlatform>();
}

}  // namespace zezavedi::engagement
