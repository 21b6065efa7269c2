// The watchdog plug-in and its native library. It pings the main thread, and writes a report when the
// answer is late.
//
// On a desktop SIGQUIT means that the user wants the program gone, so the plug-in asks the bridge to end the
// process after its report, unless the profile says "watchdog": { "exitOnQuitSignal": false }.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

#include "device/plugins/QuitReports.h"
#include "device/system/SignalCatcher.h"
#include "engine/base/Owner.h"
#include "sdk/anr/AnrLibrary.h"

namespace zezavedi::device {

class WatchdogPlugin final : public Owner, public sdk::IAnrLibrary {
public:
    explicit WatchdogPlugin(Phone& phone);

    void InitANR(const sdk::AnrEntryTable* entries) override;

private:
    struct Settings {
        float TimeoutSeconds = 0;
        /// 0 means that a paused game is not watched.
        float PausedTimeoutSeconds = 0;
        float IntervalSeconds = 0;
        int ControlFlags = 0;
        std::filesystem::path ReportFile;
    };

    void Enable();
    void Check();
    void Report(std::chrono::nanoseconds stalledSince) const;
    void StallMainThread() const;

    Phone& _phone;
    const bool _exitsOnQuitSignal;
    const sdk::AnrEntryTable* _entries = nullptr;
    Settings _settings;
    std::atomic<bool> _enabled = false;
    std::atomic<bool> _pingAnswered = true;
    /// Known only to the phone's thread; empty once the stall has been reported.
    std::optional<std::chrono::nanoseconds> _pingedAt;
    std::optional<SignalCatcher> _signalCatcher;
    std::optional<QuitReportReader> _quitReports;
};

}  // namespace zezavedi::device
