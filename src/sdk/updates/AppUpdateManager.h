// The store's in-app update service. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"

namespace zezavedi::sdk {

enum class UpdateAvailability {
    Unknown,
    UpdateNotAvailable,
    UpdateAvailable,
    DeveloperTriggeredUpdateInProgress
};
enum class InstallStatus {
    Unknown,
    Pending,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Failed,
    Canceled
};
enum class AppUpdateErrorCode { NoError, NetworkUnavailable, DownloadNotPresent, InternalError };

enum class AppUpdateType {
    /// Downloads behind the running game, which later asks for the installation.
    Flexible,
    /// Takes the whole screen until the update is installed.
    Immediate,
};

struct AppUpdateInfo {
    UpdateAvailability Availability = UpdateAvailability::Unknown;
    int AvailableVersionCode = 0;
    int UpdatePriority = 0;
};

struct AppUpdateInfoResult {
    AppUpdateErrorCode Error = AppUpdateErrorCode::NoError;
    std::optional<AppUpdateInfo> Info;

    bool IsSuccessful() const { return Error == AppUpdateErrorCode::NoError; }
};

struct AppUpdateOptions {
    AppUpdateType Type = AppUpdateType::Flexible;
    bool AllowAssetPackDeletion = false;
};

/// An update under way, which the store keeps up to date.
struct AppUpdateRequest {
    InstallStatus Status = InstallStatus::Unknown;
    /// From 0 to 1.
    float DownloadProgress = 0;
    bool IsDone = false;
};

class IAppUpdateManager {
public:
    virtual ~IAppUpdateManager() = default;

    virtual Task<AppUpdateInfoResult> GetAppUpdateInfo() = 0;
    /// The player is asked first.
    virtual std::shared_ptr<const AppUpdateRequest> StartUpdate(const AppUpdateOptions& options) = 0;
    /// Installs what has been downloaded. That ends the program, so the task ends only if it fails.
    virtual Task<AppUpdateErrorCode> CompleteUpdate() = 0;
};

}  // namespace zezavedi::sdk
