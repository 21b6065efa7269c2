// Updates through the store's in-app update service.
#pragma once

#include <optional>

#include "engagement/updates/IPlatform.h"
#include "sdk/updates/AppUpdateManager.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::engagement {

class AndroidPlatform final : public IPlatform {
public:
    /// From this priority on, an update is installed in the store's blocking flow.
    static constexpr int ForceUpdateThreshold = 4;

    explicit AndroidPlatform(IMediator& mediator);

    float DownloadProgress() const override { return _downloadProgress; }
    UpdateState State() const override { return _state; }
    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

private:
    Task<> Check();
    /// False if the store has nothing to offer.
    bool ReportUpdate(const sdk::AppUpdateInfoResult& result);
    Task<> UpdateFlexibly();
    void AdjustState(sdk::InstallStatus status);
    Task<> Complete();

    sdk::IAppUpdateManager& _updateManager;
    IMediator& _mediator;
    /// Of the last check that succeeded.
    std::optional<sdk::AppUpdateInfo> _updateInfo;
    float _downloadProgress = 0;
    UpdateState _state = UpdateState::NotAvailable;
    bool _isUpdateInProgress = false;
};
ZZ_NAMED(AndroidPlatform);

}  // namespace zezavedi::engagement
