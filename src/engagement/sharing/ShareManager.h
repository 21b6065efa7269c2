// The sharing module. It offers an invitation to each installed messaging app in turn, until one has shared
// it, and otherwise to the system's share sheet.
#pragma once

#include <array>

#include "engagement/sharing/SharePlatforms.h"

namespace zezavedi {
class IConfigurationManager;
struct ShareConfiguration;
}  // namespace zezavedi

namespace zezavedi::engagement {

class ShareManager final : public Owner, public IShareManager {
public:
    ShareManager(const NativeSharing& nativeSharing, const IConfigurationManager& configurations);

    void Share(ShareOptions options = {}) override;
    bool IsSharedAppInstalled(SharingApp sharingApp) const override;
    std::vector<std::string> AppPriorityList() const override;
    std::optional<SharingApp> AppPriority() const override;

    ISharePlatform& SharePlatform() const { return *_sharePlatform; }

private:
    Invitation Compose(const ShareOptions& options) const;
    std::string ChooseMessage(const std::string& customMessage) const;
    /// Goes on at that position of the priority list.
    void Send(const Invitation& invitation, std::size_t position);

    const ShareConfiguration& _config;
    std::unique_ptr<ISharePlatform> _sharePlatform;
    std::array<SharingApp, 2> _appPriorityList{SharingApp::whatsapp, SharingApp::facebook};
};
ZZ_MODULE(ShareManager);

}  // namespace zezavedi::engagement
