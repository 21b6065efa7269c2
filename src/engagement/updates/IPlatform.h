// All that the update controller needs of a store. Main thread only.
#pragma once

#include <string>

#include "core/description/Description.h"
#include "engine/base/Event.h"

namespace zezavedi::engagement {

enum class UpdateState {
    NotAvailable,
    Available,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Pending,
    Cancelled,
    Failed
};
ZZ_ENUM(UpdateState, NotAvailable, Available, Downloading, Downloaded, Installing, Installed, Pending,
        Cancelled, Failed);

class IPlatform : public Owner {
public:
    static constexpr int NoVersion = -1;

    virtual ~IPlatform() = default;

    /// Whether there is an update, and its version code.
    Event<bool, int> OnCheckIfUpdateAvailable;
    /// Raised when a download has ended, whether well or not.
    Event<UpdateState> OnUpdateDownloaded;
    Event<> OnUpdateApplied;

    /// From 0 to 1.
    virtual float DownloadProgress() const = 0;
    virtual UpdateState State() const = 0;
    virtual std::string GetAppUpdateInfo() const = 0;

    /// Does nothing while an update is in progress: from a check that finds one until its installation.
    virtual void CheckForUpdate() = 0;
    virtual void HandleAvailableUpdate() = 0;
    /// Whether it has started the installation.
    virtual bool TryCompletePendingUpdate() = 0;
};

class UnsupportedPlatform final : public IPlatform {
public:
    float DownloadProgress() const override { return 0; }
    UpdateState State() const override { return UpdateState::NotAvailable; }
    std::string GetAppUpdateInfo() const override { return "Platform not supported."; }
    void CheckForUpdate() override {}
    void HandleAvailableUpdate() override {}
    bool TryCompletePendingUpdate() override { return false; }
};

}  // namespace zezavedi::engagement
