/*
 * Plays an update from check to installation with timed waits in place of a store. One flag spans
 * the whole course: CheckForUpdate sets it, and a negative answer or TryCompletePendingUpdate
 * clears it. State changes come before the events, so a listener that reads State sees the new
 * one.
 */
#include "engagement/updates/MockPlatform.h"

#include <utility>

#include <fmt/format.h>

#include "engine/async/Wait.h"

namespace zezavedi::engagement {
namespace {

constexpr double ReadingSeconds = 0.5;
constexpr double DownloadStartSeconds = 1;
constexpr double DownloadStepSeconds = 0.5;
constexpr int DownloadSteps = 10;

}  // namespace

std::string MockPlatform::GetAppUpdateInfo() const {
    return fmt::format("Availability: {0}\nVersion to download: {1}", _lastRead.UpdateAvailability,
                       _lastRead.Version);
}

void MockPlatform::CheckForUpdate() {
    // Tests and sets the flag in one step; a call during an update does nothing.
    if (!std::exchange(_isUpdateInProgress, true)) {
        Check();
    }
}

bool MockPlatform::TryCompletePendingUpdate() {
    if (!std::exchange(_isUpdateInProgress, false)) {
        return false;
    }
    _state = UpdateState::Installed;
    OnUpdateApplied.Raise();
    return true;
}

void MockPlatform::GenerateFakeUpdate(std::string availability, int version) {
    // If a check is still in its opening wait, it picks up this offer, since it reads only
    // afterwards.
    _offered = {std::move(availability), version};
    CheckForUpdate();
}

Task<> MockPlatform::Check() {
    co_await Wait::UnscaledSeconds(ReadingSeconds);
    _lastRead = _offered;
    if (_lastRead.UpdateAvailability == "available") {
        _state = UpdateState::Available;
        OnCheckIfUpdateAvailable.Raise(true, _lastRead.Version);
    } else if (_lastRead.UpdateAvailability == "downloaded") {
        ReportDownloaded();
    } else {
        // Cleared before the event, so a listener may start another check at once.
        _isUpdateInProgress = false;
        OnCheckIfUpdateAvailable.Raise(false, NoVersion);
    }
}

Task<> MockPlatform::Download() {
    _downloadProgress = 0;
    _state = UpdateState::Downloading;
    co_await Wait::UnscaledSeconds(DownloadStartSeconds);
    for (int step = 1; step <= DownloadSteps; ++step) {
        co_await Wait::UnscaledSeconds(DownloadStepSeconds);
        // The cast comes first, as whole-number division would give 0 until the last step. Step 3
        // gives 0.3.
        _downloadProgress = static_cast<float>(step) / DownloadSteps;
    }
    ReportDownloaded();
}

void MockPlatform::ReportDownloaded() {
    _state = UpdateState::Downloaded;
    OnUpdateDownloaded.Raise(_state);
}

}  // namespace zezavedi::engagement
