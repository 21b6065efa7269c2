#include "native/anr/AnrWatchCatController.h"

#include <fmt/format.h>

#include "core/startup/Module.h"
#include "core/util/time/DateTime.h"
#include "native/Modules.h"
#include "native/anr/AnrSignalBridge.h"
#include "native/device/Native.h"
#include "sdk/Installed.h"

namespace zezavedi {

ModuleDeclaration DeclareAnrWatchCatController() {
    return Module<AnrWatchCatController, IRemoteConfig>({.Platform = PlatformConfigurations::Android});
}

AnrWatchCatController::AnrWatchCatController(IRemoteConfig& remoteConfig) {
    RemoteConfigExtensions::ExecuteAndHook<AnrWatchCatData>(
        remoteConfig, *this, RemoteKey, [this](const AnrWatchCatData& data) { ApplyRemoteConfig(data); },
        "ANR");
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
    if (!data.ShouldInitialize && IsRunning()) {
        _anrWatchCatJClass->CallStatic("exit");
    }
    if (!data.ShouldInitialize || IsRunning()) {
        return;
    }

    const std::string reportFile =
        fmt::format("{0}/nr_{1}.dat", Application::Info().DataFolder.string(), DateTime::UtcNow().Ticks());
    sdk::Get<sdk::IAnrLibrary>().InitANR(ANRCallbacks());
    const sdk::JavaClass& plugin = _anrWatchCatJClass.emplace(sdk::AnrWatchCatClassName);
    plugin.CallStatic("InvokeProxyCB", sdk::JavaProxy("com.hollin.anr.ProxyCallback").On("cb", [] {}));
    plugin.CallStatic("initAnr", data.TimeoutCheckDuration, data.PausedTimeoutCheckDuration,
                      data.SuspendedTimeoutCheckDuration, data.CheckInterval, 0, data.MaxCallstackDepth,
                      data.RestartCount, data.RestartCount, data.ControlFlags, reportFile, "1");
    plugin.CallStatic("enable", data.WatchdogMode);
}

}  // namespace zezavedi
