// How each platform hands an invitation to one app, or lets the player choose one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contracts/engagement/IShareManager.h"

namespace zezavedi::engagement {

class NativeSharing;

/// Any part may be empty.
struct Invitation {
    std::string Title;
    std::string Message;
    std::string Subject;
    Sprite Image;
};

class ISharePlatform {
public:
    using ShareCallback = std::function<void(bool success)>;

    virtual ~ISharePlatform() = default;

    /// The names under which the two apps are installed.
    virtual std::string_view FacebookMessengerId() const = 0;
    virtual std::string_view WhatsAppId() const = 0;

    /// The image and the callback may be empty. It calls back at most once.
    virtual void Share(SharingApp sharingApp, const std::string& textToShare, const Sprite& imageToShare,
                       ShareCallback onShareCallback) = 0;
    virtual void ShowChooser(const Invitation& invitation) = 0;
};

namespace SharePlatformFactory {

std::unique_ptr<ISharePlatform> Create(const NativeSharing& nativeSharing);

}  // namespace SharePlatformFactory

}  // namespace zezavedi::engagement
