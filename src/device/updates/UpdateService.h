// The store's update service. It offers the version that the profile's "appUpdate" names until that one has
// been installed, and remembers a finished download. The program itself stays as it is.
#pragma once

#include <memory>

#include "engine/base/Owner.h"
#include "sdk/updates/AppUpdateManager.h"

namespace zezavedi::device {

class Phone;

class UpdateService final : public sdk::IAppUpdateManager, public Owner {
public:
    explicit UpdateService(Phone& phone);

    Task<sdk::AppUpdateInfoResult> GetAppUpdateInfo() override;
    std::shared_ptr<const sdk::AppUpdateRequest> StartUpdate(const sdk::AppUpdateOptions& options) override;
    Task<sdk::AppUpdateErrorCode> CompleteUpdate() override;

private:
    using Request = std::shared_ptr<sdk::AppUpdateRequest>;

    sdk::UpdateAvailability Availability() const;
    Task<> Download(Request request, sdk::AppUpdateType type, bool fails);
    Task<> InstallAndQuit();
    void Remember() const;

    Phone& _phone;
    int _offeredVersion = 0;
    int _priority = 0;
    float _downloadSeconds = 0;
    int _downloadedVersion = 0;
    int _installedVersion = 0;
};

}  // namespace zezavedi::device
