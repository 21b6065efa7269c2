/*
 * Plays the part of a store: it answers the game's update calls from the profile and the
 * remembered versions, with its own screens and timed progress in place of a real download. A
 * request begins with consent, then `Download` moves the shared request through its states.
 * `InstallAndQuit` follows straight after an immediate download, or later through
 * `CompleteUpdate`. `Availability` compares the three version numbers to decide what a call may
 * do; after construction they change only when a timed step has finished, and are then saved.
 */
#include "device/updates/UpdateService.h"

#include "device/Phone.h"
#include "device/updates/UpdateScreens.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace zezavedi::device {
namespace {

using sdk::AppUpdateErrorCode;
using sdk::InstallStatus;

constexpr std::string_view Receiver = "AppUpdateManager";
constexpr std::string_view MemoryName = "updates";
constexpr double DefaultDownloadSeconds = 6;
constexpr float InstallationSeconds = 2;
constexpr float ShareAtWhichDownloadsFail = 0.6F;

bool IsOffline() {
    return Application::Reachability() == NetworkReachability::NotReachable;
}

void End(sdk::AppUpdateRequest& request, InstallStatus status) {
    request.Status = status;
    request.IsDone = true;
}

/// On the phone's own time, which nothing in the game can stop or cancel.
Task<> Progress(const Owner& owner, float upTo, float seconds, std::function<void(float)> apply) {
    // The duration shrinks with the target, so the speed stays the same: with the default 6
    // seconds, a failing download stops at 0.6 after 3.6 seconds.
    return Tweens::Shielded(Tweens::Value(owner, 0, upTo, seconds * upTo, std::move(apply)))
        .Unscaled()
        .Completion();
}

}  // namespace

UpdateService::UpdateService(Phone& phone) : _phone(phone) {
    const Section offer = phone.Profile().Child("appUpdate");
    _offeredVersion = offer.Int("version");
    _priority = offer.Int("priority");
    _downloadSeconds = static_cast<float>(offer.Seconds("downloadSeconds", DefaultDownloadSeconds));

    // Malformed memory is only logged: a version that has not been read by then stays 0, and the
    // service still starts.
    try {
        const Section memory = phone.Recall(MemoryName);
        _downloadedVersion = memory.Int("downloadedVersion");
        _installedVersion = memory.Int("installedVersion");
    } catch (const MalformedSection& error) {
        Log::Warning(error.what());
    }
}

Task<sdk::AppUpdateInfoResult> UpdateService::GetAppUpdateInfo() {
    const Call call = _phone.Receive(Receiver, "GetAppUpdateInfo");
    // Only the details of a new version need the network.
    const bool isOutOfReach = IsOffline() && Availability() == sdk::UpdateAvailability::UpdateAvailable;
    // Settled at the time of the call, not of the answer. Offline, a finished download or the lack
    // of a newer version is still reported.
    const sdk::AppUpdateInfoResult result =
        isOutOfReach ? sdk::AppUpdateInfoResult{.Error = AppUpdateErrorCode::NetworkUnavailable}
                     : sdk::AppUpdateInfoResult{.Info = {{Availability(), _offeredVersion, _priority}}};
    const Promise<sdk::AppUpdateInfoResult> answer;
    call.Answer(
        [answer, result] { answer.Resolve(result); },
        [answer](const std::string&) { answer.Resolve({.Error = AppUpdateErrorCode::InternalError}); });
    return answer.GetTask();
}

std::shared_ptr<const sdk::AppUpdateRequest> UpdateService::StartUpdate(
    const sdk::AppUpdateOptions& options) {
    const sdk::AppUpdateType type = options.Type;
    const Call call = _phone.Receive(
        Receiver, "StartUpdate",
        {type == sdk::AppUpdateType::Immediate ? "Immediate" : "Flexible", options.AllowAssetPackDeletion});
    const auto request = std::make_shared<sdk::AppUpdateRequest>();
    if (Availability() == sdk::UpdateAvailability::UpdateNotAvailable) {
        End(*request, InstallStatus::Failed);
        return request;
    }
    request->Status = InstallStatus::Pending;
    // Both callbacks share the request with the caller, who can watch it change. Whether the
    // download will fail is settled at the moment of consent, not when the update was requested.
    UpdateScreens::AskForConsent(
        [this, request, type, call] { Download(request, type, call.Fails() || IsOffline()); },
        [request] { End(*request, InstallStatus::Canceled); });
    return request;
}

Task<AppUpdateErrorCode> UpdateService::CompleteUpdate() {
    const Call call = _phone.Receive(Receiver, "CompleteUpdate");
    const Promise<AppUpdateErrorCode> failure;
    if (Availability() != sdk::UpdateAvailability::DeveloperTriggeredUpdateInProgress) {
        failure.Resolve(AppUpdateErrorCode::DownloadNotPresent);
    } else if (call.Fails()) {
        UpdateScreens::ShowFailure();
        failure.Resolve(AppUpdateErrorCode::InternalError);
    } else {
        // Nothing resolves the promise on this path, so the task stays pending until the program
        // quits.
        InstallAndQuit();
    }
    return failure.GetTask();
}

// With version 12 offered: installed 12 means no update, installed 11 with downloaded 12 means
// ready to install, and installed 11 with downloaded 11 means available.
sdk::UpdateAvailability UpdateService::Availability() const {
    if (_offeredVersion <= _installedVersion) {
        return sdk::UpdateAvailability::UpdateNotAvailable;
    }
    return _offeredVersion == _downloadedVersion ? sdk::UpdateAvailability::DeveloperTriggeredUpdateInProgress
                                                 : sdk::UpdateAvailability::UpdateAvailable;
}

// Taking the request by value keeps it alive across the wait, even if the caller has let go of it.
Task<> UpdateService::Download(Request request, sdk::AppUpdateType type, bool fails) {
    request->Status = InstallStatus::Downloading;
    const UpdateScreens::Progress display = UpdateScreens::ShowDownload(type);
    const auto show = [request, display](float share) { display.Set(request->DownloadProgress = share); };
    const Task<> download = Progress(*this, fails ? ShareAtWhichDownloadsFail : 1, _downloadSeconds, show);
    co_await download;
    display.Overlay->Destroy();

    if (fails) {
        UpdateScreens::ShowFailure();
        End(*request, InstallStatus::Failed);
        co_return;
    }
    // Saved before any installation, so that a program closed in between finds the version ready
    // to install at its next start.
    _downloadedVersion = _offeredVersion;
    Remember();
    if (type == sdk::AppUpdateType::Immediate) {
        // `IsDone` stays false here, since the program ends with the installation.
        request->Status = InstallStatus::Installing;
        InstallAndQuit();
    } else {
        End(*request, InstallStatus::Downloaded);
    }
}

Task<> UpdateService::InstallAndQuit() {
    const auto show = [display = UpdateScreens::ShowInstallation()](float share) { display.Set(share); };
    const Task<> installation = Progress(*this, 1, InstallationSeconds, show);
    co_await installation;
    _installedVersion = _offeredVersion;
    // Must come before `Quit`, or the next start would still find the version waiting to be
    // installed.
    Remember();
    Application::Quit();
}

void UpdateService::Remember() const {
    _phone.Remember(MemoryName,
                    {{"downloadedVersion", _downloadedVersion}, {"installedVersion", _installedVersion}});
}

}  // namespace zezavedi::device
