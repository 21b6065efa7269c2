// Invites the player's friends through a messaging app.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/description/Description.h"
#include "engine/base/Event.h"
#include "engine/graphics/Sprite.h"

namespace zezavedi {

/// The names, in this lower case, are the entries of the priority list.
enum class SharingApp { facebook, whatsapp };
ZZ_ENUM(SharingApp, facebook, whatsapp);

/// Whatever is left empty comes from the configuration.
struct ShareOptions {
    Action OnShare;
    std::string CustomSharingMessage;
    std::string CustomSharingPopupTitle;
    std::string CustomSharingSubject;
    Sprite CustomImage;
};

class IShareManager {
public:
    virtual ~IShareManager() = default;

    /// The outcome is not reported.
    virtual void Share(ShareOptions options = {}) = 0;
    virtual bool IsSharedAppInstalled(SharingApp sharingApp) const = 0;
    virtual std::vector<std::string> AppPriorityList() const = 0;
    /// The app that would be tried first.
    virtual std::optional<SharingApp> AppPriority() const = 0;
};
ZZ_NAMED(IShareManager);

class PlaceholderShareManager : public IShareManager {
public:
    void Share(ShareOptions) override {}
    bool IsSharedAppInstalled(SharingApp) const override { return false; }
    std::vector<std::string> AppPriorityList() const override { return {}; }
    std::optional<SharingApp> AppPriority() const override { return SharingApp::facebook; }
};
ZZ_MODULE(PlaceholderShareManager);

}  // namespace zezavedi
