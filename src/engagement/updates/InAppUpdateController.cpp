/*
 * Decides when the player is offered an update, counting the days since it was first detected. The
 * remote configuration creates the strategy and the platform once; the platform's check then leads
 * to OnCheckIfUpdateAvailable, which keeps the stored version and date and asks the strategy
 * whether to go on. A finished download is queued as a distraction that installs it. The stored
 * data is deleted when there is no update, when a newer version replaces the known one, and when
 * an update is applied.
 */
#include "engagement/updates/InAppUpdateController.h"

#include <limits>

#include <fmt/format.h>

#include "contracts/engagement/IUserDistractions.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"
#include "engagement/Modules.h"
#include "engagement/updates/AndroidPlatform.h"
#include "engagement/updates/MockPlatform.h"
#include "engine/platform/Preferences.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

constexpr int DistractionPriority = std::numeric_limits<int>::max();

// The editor is tested first, so it gets the mock whatever IsAndroid says there.
std::unique_ptr<IPlatform> CreatePlatform(IMediator& mediator) {
    if (Native::IsEditor()) {
        return std::make_unique<MockPlatform>();
    }
    if (Native::IsAndroid()) {
        return std::make_unique<AndroidPlatform>(mediator);
    }
    return std::make_unique<UnsupportedPlatform>();
}

}  // namespace

InAppUpdateController::InAppUpdateController(IRemoteConfig& remoteConfig,
                                             IUserDistractions& distractionsModule, IMediator& mediator)
    : _mediator(mediator), _distractions(distractionsModule) {
    RemoteConfigExtensions::ExecuteAndHook<InAppUpdateConfigData>(
        remoteConfig, *this, InAppUpdateConfigData::RemoteConfigKey,
        [this](const InAppUpdateConfigData& configData) { Apply(configData); }, "IAU");
}

// Gives nothing if no date is stored, and throws if the stored text cannot be parsed. The date is
// converted to UTC because the clock tells UTC.
std::optional<int> InAppUpdateController::DaysSinceDetection() const {
    const std::string stored = Preferences::GetString(LastUpdateDetectedDateKey);
    if (stored.empty()) {
        return std::nullopt;
    }
    const std::optional<DateTime> detected = DateTime::Parse(stored);
    if (!detected) {
        throw std::runtime_error(
            fmt::format("What is stored under \"{}\" is not a time.", LastUpdateDetectedDateKey));
    }
    return (_clock->Now() - detected->ToUniversalTime()).Days();
}

void InAppUpdateController::Apply(const InAppUpdateConfigData& configData) {
    // The strategy doubles as the mark that the set-up has been done, so a later configuration
    // changes nothing. One that says not to initialise leaves the way open for the next.
    if (_strategy || !configData.ShouldInitialize) {
        return;
    }
    _strategy = std::make_unique<InAppUpdateStrategy>(
        [](std::string_view key) { return Preferences::GetInt(key); }, Preferences::SetInt,
        Preferences::HasKey, Preferences::DeleteKey, configData.DaysToShow);
    _strategy->SetupData();

    _platform = CreatePlatform(_mediator);
    // The handlers are attached before the check starts, so no answer can be missed. They use the
    // strategy, which therefore has to exist already.
    _platform->OnCheckIfUpdateAvailable.Add(
        *this, std::bind_front(&InAppUpdateController::OnCheckIfUpdateAvailable, this));
    _platform->OnUpdateDownloaded.Add(*this, [this](UpdateState state) { OnUpdateDownloaded(state); });
    _platform->OnUpdateApplied.Add(*this, [this] { DeleteData(); });
    _platform->CheckForUpdate();
}

void InAppUpdateController::OnCheckIfUpdateAvailable(bool isAvailable, int newVersion) {
    if (!isAvailable) {
        DeleteData();
        return;
    }
    // The new version is also the default, so a missing entry does not count as older. With 120
    // stored and 125 found, the data is deleted and the count starts again from today; with 125
    // stored, the first date stays and the days go on adding up.
    if (Preferences::GetInt(LastCheckedVersionKey, newVersion) < newVersion) {
        DeleteData();
    }
    Preferences::SetInt(LastCheckedVersionKey, newVersion);
    if (!Preferences::HasKey(LastUpdateDetectedDateKey)) {
        Preferences::SetString(LastUpdateDetectedDateKey, _clock->Now().ToIsoString());
    }
    if (_strategy->TryShowPopup(DaysSinceDetection().value_or(0))) {
        _platform->HandleAvailableUpdate();
    }
}

void InAppUpdateController::OnUpdateDownloaded(UpdateState state) {
    // The event is also raised for downloads that failed or were cancelled, which leave nothing to
    // install.
    if (state != UpdateState::Downloaded) {
        return;
    }
    const DistractionAction complete(*_platform, "TryCompletePendingUpdate",
                                     [this] { return _platform->TryCompletePendingUpdate(); });
    // An entry from an earlier report is taken out first, so that the installation is not queued
    // twice.
    _distractions.DequeueDistraction(complete);
    _distractions.EnqueueDistraction(complete, DistractionPriority);
}

void InAppUpdateController::DeleteData() {
    Preferences::DeleteKey(LastUpdateDetectedDateKey);
    Preferences::DeleteKey(LastCheckedVersionKey);
    _strategy->DeleteData();
}

ModuleDeclaration DeclareInAppUpdateController() {
    return Module<InAppUpdateController, IRemoteConfig, IUserDistractions, IMediator>(
        {.Platform = PlatformConfigurations::Android});
}

}  // namespace zezavedi::engagement
