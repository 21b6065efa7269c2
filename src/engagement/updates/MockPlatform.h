// A make-believe store, for runs off the device.
#pragma once

#include <string>

#include "engagement/updates/IPlatform.h"
#include "engine/async/Task.h"

namespace zezavedi::engagement {

class MockPlatform final : public IPlatform {
public:
    float DownloadProgress() const override { return _downloadProgress; }
    UpdateState State() const override { return _state; }
    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    /// Always in the background.
    void HandleAvailableUpdate() override { Download(); }
    bool TryCompletePendingUpdate() override;

    /// Sets what the store answers, and checks again. It knows "available" and "downloaded".
    void GenerateFakeUpdate(std::string availability, int version);

private:
    struct FakeResult {
        std::string UpdateAvailability = "not-available";
        int Version = 1;
    };

    Task<> Check();
    Task<> Download();
    void ReportDownloaded();

    FakeResult _offered;
    FakeResult _lastRead;
    float _downloadProgress = 0;
    UpdateState _state = UpdateState::NotAvailable;
    bool _isUpdateInProgress = false;
};

}  // namespace zezavedi::engagement
