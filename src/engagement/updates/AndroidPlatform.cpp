/*
 * Carries an update from the store's check to its installation, and reports each stage through the
 * events of IPlatform. Check asks the store and ReportUpdate interprets the answer;
 * HandleAvailableUpdate then picks the blocking or the flexible flow, and TryCompletePendingUpdate
 * installs what was downloaded. The in-progress flag is set when a check begins and stays set if
 * it finds something, which holds off further checks and is what allows the installation to start.
 */
#include "engagement/updates/AndroidPlatform.h"

#include "core/bus/IMediator.h"
#include "core/util/HandledException.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "sdk/Installed.h"

namespace zezavedi::sdk {

ZZ_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress);
ZZ_ENUM(AppUpdateErrorCode, NoError, NetworkUnavailable, DownloadNotPresent, InternalError);

}  // namespace zezavedi::sdk

namespace zezavedi::engagement {
namespace {

std::optional<UpdateState> StateOf(sdk::InstallStatus status) {
    switch (status) {
        case sdk::InstallStatus::Pending: return UpdateState::Pending;
        case sdk::InstallStatus::Downloading: return UpdateState::Downloading;
        case sdk::InstallStatus::Downloaded: return UpdateState::Downloaded;
        case sdk::InstallStatus::Installing: return UpdateState::Installing;
        case sdk::InstallStatus::Installed: return UpdateState::Installed;
        case sdk::InstallStatus::Failed: return UpdateState::Failed;
        case sdk::InstallStatus::Canceled: return UpdateState::Cancelled;
        default: return std::nullopt;
    }
}

}  // namespace

AndroidPlatform::AndroidPlatform(IMediator& mediator)
    : _updateManager(sdk::Get<sdk::IAppUpdateManager>()), _mediator(mediator) {}

std::string AndroidPlatform::GetAppUpdateInfo() const {
    if (!_updateInfo) {
        return "Availability: N/A \nLatest version: N/A";
    }
    return fmt::format("Availability: {0} \nLatest version: {1}", EnumName(_updateInfo->Availability),
                       _updateInfo->AvailableVersionCode);
}

void AndroidPlatform::CheckForUpdate() {
    if (!_isUpdateInProgress) {
        Check();
    }
}

// A priority of 4 starts the blocking flow, while 3 starts the flexible one. Without update
// information from an earlier check, the flexible flow is used.
void AndroidPlatform::HandleAvailableUpdate() {
    if (_updateInfo && _updateInfo->UpdatePriority >= ForceUpdateThreshold) {
        _updateManager.StartUpdate({.Type = sdk::AppUpdateType::Immediate});
        // At once: if the flow succeeds, this run never hears of it.
        OnUpdateApplied.Raise();
    } else {
        UpdateFlexibly();
    }
}

bool AndroidPlatform::TryCompletePendingUpdate() {
    if (!_isUpdateInProgress) {
        return false;
    }
    Complete();
    return true;
}

Task<> AndroidPlatform::Check() {
    Log::Info("[IAU] Checking for update");
    // Set before the first wait, so that a second CheckForUpdate does nothing while the store is
    // still answering.
    _isUpdateInProgress = true;
    try {
        const Task<sdk::AppUpdateInfoResult> request = _updateManager.GetAppUpdateInfo();
        const sdk::AppUpdateInfoResult result = co_await request;
        if (ReportUpdate(result)) {
            co_return;
        }
    } catch (const std::exception&) {
        _mediator.LogException(HandledException(std::current_exception(), FullNameOf<AndroidPlatform>(), ""));
    }
    // Reached when nothing was found, the store reported an error or an exception was caught. The
    // flag is cleared before the event, so a listener may start another check from its handler.
    _isUpdateInProgress = false;
    OnCheckIfUpdateAvailable.Raise(false, NoVersion);
}

bool AndroidPlatform::ReportUpdate(const sdk::AppUpdateInfoResult& result) {
    if (!result.IsSuccessful()) {
        Log::Error(EnumName(result.Error));
        return false;
    }
    _updateInfo = result.Info;
    Log::Info("[IAU] Update availability: {0}", _updateInfo ? EnumName(_updateInfo->Availability) : "");
    // A successful answer can come without information, in which case the availability of a
    // default AppUpdateInfo decides.
    switch (_updateInfo.value_or(sdk::AppUpdateInfo()).Availability) {
        // An update begun earlier is reported as downloaded, so that listeners go straight to its
        // installation. Returning true keeps the flag set, without which TryCompletePendingUpdate
        // would refuse.
        case sdk::UpdateAvailability::DeveloperTriggeredUpdateInProgress:
            _state = UpdateState::Downloaded;
            OnUpdateDownloaded.Raise(_state);
            return true;
        case sdk::UpdateAvailability::UpdateAvailable:
            _state = UpdateState::Available;
            OnCheckIfUpdateAvailable.Raise(true, _updateInfo->AvailableVersionCode);
            return true;
        default: return false;
    }
}

Task<> AndroidPlatform::UpdateFlexibly() {
    const auto request = _updateManager.StartUpdate({.Type = sdk::AppUpdateType::Flexible});
    // Progress and state are copied before the end is tested, so the last values are recorded too
    // before the event goes out. The request is polled once a frame.
    for (;;) {
        _downloadProgress = request->DownloadProgress;
        AdjustState(request->Status);
        if (request->IsDone) {
            break;
        }
        co_await Wait::NextFrame();
    }
    OnUpdateDownloaded.Raise(_state);
}

void AndroidPlatform::AdjustState(sdk::InstallStatus status) {
    // A status without a counterpart in UpdateState keeps the present state, and a repeated status
    // is not logged again.
    if (const UpdateState state = StateOf(status).value_or(_state); state != _state) {
        _state = state;
        Log::Info("[IAU] Update state changed to: {0}", EnumName(state));
    }
}

Task<> AndroidPlatform::Complete() {
    const Task<sdk::AppUpdateErrorCode> completion = _updateManager.CompleteUpdate();
    // The flag and the event come before the wait because a successful installation restarts the
    // app, and the code after the wait might then never run.
    _isUpdateInProgress = false;
    OnUpdateApplied.Raise();
    const sdk::AppUpdateErrorCode error = co_await completion;
    Log::Error("Update failed with error: {0}", EnumName(error));
}

}  // namespace zezavedi::engagement
