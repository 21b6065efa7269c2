/*
 * Implements the sharing interfaces as thin wrappers around static Java methods. Each sharer
 * passes its class name, a method name and the content to one helper, which adds the package and
 * the host activity. Only the Facebook calls also carry a listener, through which Java reports the
 * outcome; the other sharers start the share and hear nothing back.
 */
#include "engagement/sharing/NativeSharingAndroid.h"

#include "engine/graphics/Texture.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::engagement {
namespace {

using Text = const std::string&;

constexpr const char* Package = "com.tarvex.android.nativesharing.";

// Appends className to Package, so "TwitterSharing" names the class of that name in the plug-in's
// package. The host activity goes first, so each Java method reached this way must take it as its
// first parameter.
template <class... Arguments>
void CallPlugin(Text className, std::string_view method, const Arguments&... arguments) {
    sdk::JavaClass(Package + className).CallStatic(method, sdk::HostActivity(), arguments...);
}

// The handlers capture the callbacks by value, because Java may answer after the caller's own copy
// is gone. The interface and method names are looked up as text and must match the Java side
// exactly.
sdk::JavaObject FacebookSharingListener(const FacebookCallbacks& callbacks) {
    // Each callback is optional, and calling an empty std::function would throw.
    const auto callIfSet = [](const auto& callback, const auto&... arguments) {
        if (callback) {
            callback(arguments...);
        }
    };
    return sdk::JavaProxy(std::string(Package) + "IFacebookSharingListener")
        .On("onSuccess", [=](Text postId) { callIfSet(callbacks.OnSuccess, postId); })
        .On("onCancel", [=] { callIfSet(callbacks.OnCancel); })
        .On("onError", [=](Text errorMessage) { callIfSet(callbacks.OnError, errorMessage); });
}

// Serves both Twitter and Messenger, which differ here only in the name of the Java class.
class MultimediaSharer final : public IMultimediaSharing {
public:
    explicit MultimediaSharer(std::string className) : _className(std::move(className)) {}

private:
    // No listener is handed over, so none of the callbacks runs.
    void ShareMessage(Text message, MessageCallbacks /*callbacks*/) override {
        CallPlugin(_className, "shareMessage", message);
    }

    using IMultimediaSharing::ShareImage;
    void ShareImage(Text imagePath, Text message) override {
        // An empty message selects the Java overload without a message parameter.
        if (message.empty()) {
            CallPlugin(_className, "shareImage", imagePath);
        } else {
            CallPlugin(_className, "shareImage", imagePath, message);
        }
    }

    std::string _className;
};

class WhatsAppSharer final : public IWhatsAppSharing {
    void ShareMessage(Text message, MessageCallbacks /*callbacks*/) override {
        CallPlugin("WhatsAppSharing", "shareMessage", message);
    }

    void ShareImage(Text /*imagePath*/) override { throw NotImplementedException(); }
};

class InstagramSharer final : public IInstagramSharing {
    // The message is dropped: only the path of the image reaches the plug-in.
    void ShareImage(Text imagePath, Text /*message*/) override {
        CallPlugin("InstagramSharing", "shareImage", imagePath);
    }
    void ShareVideo(Text videoPath) override { CallPlugin("InstagramSharing", "shareVideo", videoPath); }
};

class FacebookSharer final : public IFacebookSharing {
    void ShareLink(Text url, FacebookCallbacks callbacks) override { Post("shareLink", url, callbacks); }

    void ShareImage(const Texture& texture, FacebookCallbacks callbacks) override {
        // The bytes travel as a string, so that Post needs only one kind of content for links,
        // images and videos.
        Post("shareImage", std::string(texture.Bytes().begin(), texture.Bytes().end()), callbacks);
    }

    void ShareVideo(Text videoPath, FacebookCallbacks callbacks) override {
        Post("shareVideo", videoPath, callbacks);
    }

    static void Post(std::string_view method, Text content, const FacebookCallbacks& callbacks) {
        CallPlugin("FacebookSharing", method, content, FacebookSharingListener(callbacks));
    }
};

}  // namespace

PlatformSharers NativeSharingAndroid() {
    return {.Facebook = std::make_unique<FacebookSharer>(),
            .Twitter = std::make_unique<MultimediaSharer>("TwitterSharing"),
            .WhatsApp = std::make_unique<WhatsAppSharer>(),
            .Instagram = std::make_unique<InstagramSharer>(),
            .Messenger = std::make_unique<MultimediaSharer>("MessengerSharing")};
}

// Bypasses CallPlugin, since this class lies outside Package and its method is not given the
// activity.
void SharingAndroidHelper::OpenChooser(std::string_view title, std::string_view message,
                                       std::string_view subject, std::string_view imageBytes,
                                       const std::vector<std::string>& priorityArray) {
    sdk::JavaClass("com.hollin.SharingAndroidHelper")
        .CallStatic("OpenChooser", title, message, subject, imageBytes, priorityArray);
}

}  // namespace zezavedi::engagement
