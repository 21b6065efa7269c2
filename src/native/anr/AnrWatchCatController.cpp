/*
 * Starts, configures and stops the Java plug-in as remote records arrive, and names the report
 * file that it is given. The constructor hands ApplyRemoteConfig to the remote config, and that
 * method makes all the calls that start or stop the plug-in. The optional class handle is the only
 * state: the first record that asks for a start fills it, and nothing here empties it again.
 */
#include "native/anr/AnrWatchCatController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/startup/Module.h"
#include "core/util/time/DateTime.h"
#include "engine/text/Ascii.h"
#include "native/Modules.h"
#include "native/anr/AnrSignalBridge.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi {
namespace {

constexpr std::string_view ReportStart = "nr_";
constexpr std::string_view ReportEnding = ".dat";

}  // namespace

ModuleDeclaration DeclareAnrWatchCatController() {
    return Module<AnrWatchCatController, IRemoteConfig>({.Platform = PlatformConfigurations::Android});
}

AnrWatchCatController::AnrWatchCatController(IRemoteConfig& remoteConfig) {
    RemoteConfigExtensions::ExecuteAndHook<AnrWatchCatData>(
        remoteConfig, *this, RemoteKey, [this](const AnrWatchCatData& data) { ApplyRemoteConfig(data); },
        "ANR");
}

std::string AnrWatchCatController::ReportName(std::int64_t ticks) {
    return fmt::format("{}{}{}", ReportStart, ticks, ReportEnding);
}

bool AnrWatchCatController::IsReportName(std::string_view name) {
    // The length test rejects "nr_.dat", whose 7 characters are just the start and the ending.
    // Without it the ticks could be empty, and all_of is true for an empty range. "nr_638.dat"
    // leaves "638" and passes.
    if (!name.starts_with(ReportStart) || !name.ends_with(ReportEnding) ||
        name.size() <= ReportStart.size() + ReportEnding.size()) {
        return false;
    }
    const std::string_view ticks =
        name.substr(ReportStart.size(), name.size() - ReportStart.size() - ReportEnding.size());
    return std::ranges::all_of(ticks, Ascii::IsDigit);
}

void AnrWatchCatController::TestAnr(int crashAfterSeconds) const {
    if (IsRunning()) {
        _anrWatchCatJClass->CallStatic("createANR", crashAfterSeconds);
    }
}

void AnrWatchCatController::ApplyRemoteConfig(const AnrWatchCatData& data) {
    if (Native::IsEditor() || Native::IsIos()) {
        return;
    }
    // A stop keeps the handle, so IsRunning stays true and a later record that asks for a start
    // ends at the next check.
    if (!data.ShouldInitialize && IsRunning()) {
        _anrWatchCatJClass->CallStatic("exit");
    }
    if (!data.ShouldInitialize || IsRunning()) {
        return;
    }

    const std::string reportFile =
        fmt::format("{}/{}", Application::Info().DataFolder.string(), ReportName(DateTime::UtcNow().Ticks()));
    sdk::Get<sdk::IAnrLibrary>().InitANR(ANRCallbacks());
    // IsRunning is true from here on, so the settings passed below are those of the first record
    // that started the plug-in.
    const sdk::JavaClass& plugin = _anrWatchCatJClass.emplace(sdk::AnrWatchCatClassName);
    plugin.CallStatic("InvokeProxyCB", sdk::JavaProxy("com.hollin.anr.ProxyCallback").On("cb", [] {}));
    plugin.CallStatic("initAnr", data.TimeoutCheckDuration, data.PausedTimeoutCheckDuration,
                      data.SuspendedTimeoutCheckDuration, data.CheckInterval, 0, data.MaxCallstackDepth,
                      data.RestartCount, data.RestartCount, data.ControlFlags, reportFile, "1");
    plugin.CallStatic("enable", data.WatchdogMode);
}

}  // namespace zezavedi
