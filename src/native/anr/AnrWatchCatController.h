// The module that starts the plug-in which watches the main thread for stalls, as the remote record says.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi {

/// Durations are seconds.
struct AnrWatchCatData : ARemoteConfigData {
    bool ShouldInitialize = true;
    float TimeoutCheckDuration = 5;
    float PausedTimeoutCheckDuration = 0;
    float SuspendedTimeoutCheckDuration = 0;
    float CheckInterval = 1;
    int MaxCallstackDepth = 0;
    int RestartCount = 2;
    int WatchdogMode = 1;
    int ControlFlags = 0;
};
ZZ_RECORD(AnrWatchCatData, (ARemoteConfigData),
          (ShouldInitialize, TimeoutCheckDuration, PausedTimeoutCheckDuration, SuspendedTimeoutCheckDuration,
           CheckInterval, MaxCallstackDepth, RestartCount, WatchdogMode, ControlFlags));

class AnrWatchCatController : public Owner {
public:
    static constexpr std::string_view RemoteKey = "AnrWatchCatConfig";

    /// The plug-in's report, in the data folder, named by the moment that it was set up: `nr_TICKS.dat`.
    static std::string ReportName(std::int64_t ticks);
    static bool IsReportName(std::string_view name);

    explicit AnrWatchCatController(IRemoteConfig& remoteConfig);

    /// True once it has been started, even after a stop: it is never started or configured twice.
    bool IsRunning() const { return _anrWatchCatJClass.has_value(); }
    /// Has the plug-in stall the main thread.
    void TestAnr(int crashAfterSeconds) const;

private:
    void ApplyRemoteConfig(const AnrWatchCatData& data);

    std::optional<sdk::JavaClass> _anrWatchCatJClass;
};
ZZ_MODULE(AnrWatchCatController);

}  // namespace zezavedi
