// What each social app can be handed. Any callback may be empty.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/Event.h"

namespace zezavedi {
class Texture;
}

namespace zezavedi::engagement {

/// The app, or its plug-in on this platform, cannot do that.
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const char* message = "The method or operation is not implemented.")
        : std::logic_error(message) {}
};

// No outcome here carries any data. The set is passed to ShareMessage by value, so an
// implementation can hold on to it until the outcome is known.
struct MessageCallbacks {
    Action OnSuccess;
    Action OnCancel;
    Action OnFailure;
};

/// They run on the plug-in's thread.
struct FacebookCallbacks {
    // Calling an empty std::function throws std::bad_function_call, so an implementation has to
    // test each callback before it runs it.
    std::function<void(const std::string& postId)> OnSuccess;
    Action OnCancel;
    std::function<void(const std::string& errorMessage)> OnError;
};

class IMessageSharing {
public:
    virtual ~IMessageSharing() = default;
    /// Android never calls back.
    virtual void ShareMessage(const std::string& message, MessageCallbacks callbacks) = 0;
};

class IImageSharing {
public:
    virtual ~IImageSharing() = default;
    virtual void ShareImage(const std::string& imagePath) = 0;
};

class IImageWithMessageSharing {
public:
    virtual ~IImageWithMessageSharing() = default;
    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
};

class IVideoSharing {
public:
    virtual ~IVideoSharing() = default;
    virtual void ShareVideo(const std::string& videoPath) = 0;
};

// An app that takes text, an image, or both at once. Its own ShareImage would hide the inherited
// two-argument overload, hence the using-declaration.
class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing {
public:
    using IImageWithMessageSharing::ShareImage;
    // An image alone is sent as an image with an empty message. Being final, this leaves
    // implementers just the two-argument form to write.
    void ShareImage(const std::string& imagePath) final { ShareImage(imagePath, {}); }
};

// Both ShareMessage and the one-argument ShareImage stay pure here, and there is no way to send a
// caption with an image.
class IWhatsAppSharing : public IMessageSharing, public IImageSharing {};

class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing {};

// Shares no base with the other interfaces, because its calls take FacebookCallbacks, and its
// images come as a Texture instead of a file path.
class IFacebookSharing {
public:
    virtual ~IFacebookSharing() = default;
    virtual void ShareLink(const std::string& url, FacebookCallbacks callbacks) = 0;
    virtual void ShareImage(const Texture& texture, FacebookCallbacks callbacks) = 0;
    virtual void ShareVideo(const std::string& videoPath, FacebookCallbacks callbacks) = 0;
};

}  // namespace zezavedi::engagement
