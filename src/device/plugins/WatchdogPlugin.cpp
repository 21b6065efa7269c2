#include "device/plugins/WatchdogPlugin.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "device/Phone.h"
#include "engine/async/MainThread.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/platform/Files.h"

namespace zezavedi::device {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr float ShortestIntervalSeconds = 0.1F;
constexpr float LongestIntervalSeconds = 3600;
constexpr int LocalReferenceTableSize = 512;

struct StaticMethod {
    std::string_view Name;
    std::string_view Signature;
};

constexpr std::array<StaticMethod, 2> NativelyCalledMethods = {
    {{"logQuit", "(I)V"}, {"restartActivity", "()V"}}};
/// The one that native code calls, also from a signal handler.
constexpr const StaticMethod* LogQuit = NativelyCalledMethods.data();

/// The interval comes from a remote record, and may be no number at all.
float UsableInterval(float seconds) {
    return seconds > ShortestIntervalSeconds ? std::min(seconds, LongestIntervalSeconds)
                                             : ShortestIntervalSeconds;
}

/// The only class that native code finds; the phone's classes last as long as it does, so any reference to
/// it is as good as a global one.
const void* FindClass(const char* path) {
    std::string name = path;
    std::ranges::replace(name, '/', '.');
    return name == sdk::AnrWatchCatClassName ? &NativelyCalledMethods : nullptr;
}

const void* NewGlobalRef(const void* object) {
    return object;
}

const void* FindStaticMethod(const void* javaClass, const char* name, const char* signature) {
    const auto* method = std::ranges::find(NativelyCalledMethods, name, &StaticMethod::Name);
    return javaClass == &NativelyCalledMethods && method != NativelyCalledMethods.end() &&
                   method->Signature == signature
               ? method
               : nullptr;
}

void CallStaticVoidMethod(const void* /*javaClass*/, const void* method, int argument) {
    if (QuitReportPipe* reports = PerLaunchIfMade<QuitReportPipe>(); reports && method == LogQuit) {
        reports->Report(argument);
    }
}

const void* NewString(const char* text) {
    thread_local int localReferences = 0;
    if (++localReferences > LocalReferenceTableSize) {
        Log::Error("The table of local references has overflowed.");
        std::abort();
    }
    return text;
}

constexpr sdk::NativeJavaEnvironment Environment = {FindClass, NewGlobalRef, FindStaticMethod,
                                                    CallStaticVoidMethod, NewString};

}  // namespace

WatchdogPlugin::WatchdogPlugin(Phone& phone)
    : _phone(phone), _exitsOnQuitSignal(phone.Profile().Child("watchdog").Bool("exitOnQuitSignal", true)) {
    phone.DefineClass(sdk::AnrWatchCatClassName)
        .Static("InvokeProxyCB", [](const sdk::JavaObject& proxy) { proxy.Call("cb"); })
        .Static("initAnr",
                [this](float timeout, float pausedTimeout, float /*suspendedTimeout*/, float interval, int,
                       int /*stackDepth*/, int /*restarts*/, int, int controlFlags,
                       const std::string& reportFile, const std::string& /*version*/) {
                    _settings = {timeout, pausedTimeout, UsableInterval(interval), controlFlags, reportFile};
                })
        .Static("enable", [this](int /*mode*/) { Enable(); })
        .Static("exit", [this] { _enabled = false; })
        .Static("createANR",
                [this](int seconds) {
                    _phone.Thread().Post([this] { MainThread::Post(*this, [this] { StallMainThread(); }); },
                                         seconds);
                })
        .Static("logQuit", [](int /*count*/) {})
        .Static("restartActivity", [] {});
    // Made now, so that native code never makes it.
    PerLaunch<QuitReportPipe>();
    // Stop hooks run latest first, so this one runs once the bridge, started later, can no longer report.
    Engine::AddStopHook([this] {
        _signalCatcher.reset();
        _quitReports.reset();
    });
}

void WatchdogPlugin::InitANR(const sdk::AnrEntryTable* entries) {
    _phone.Receive("AnrLibrary", "InitANR");
    _entries = entries;
}

void WatchdogPlugin::Enable() {
    if (!_entries || _enabled.exchange(true)) {
        return;
    }
    _signalCatcher.emplace(_phone);
    if (!_quitReports) {
        PerLaunch<QuitReportPipe>().JournalIn(_phone.Journal());
        _quitReports.emplace(_phone.Journal());
    }
    _entries->Start(&Environment,
                    _settings.ControlFlags | (_exitsOnQuitSignal ? sdk::AnrMode::ExitAfterReport : 0));
    _phone.Thread().Post([this] { Check(); });
}

void WatchdogPlugin::Check() {
    if (!_enabled) {
        return;
    }
    const auto now = Clock::SinceLaunch();
    const float timeout = Application::IsPaused() ? _settings.PausedTimeoutSeconds : _settings.TimeoutSeconds;
    // A main thread that sleeps until it has work is not stalled: it answers when it wakes, and counts as
    // late only from then. Nothing can be late before a whole timeout, so the watch waits as long.
    const bool isAsleep = MainThread::IsAsleep();
    if (_pingAnswered.exchange(false)) {
        _pingedAt = now;
        MainThread::PostWhenAwake(*this, [this] { _pingAnswered = true; });
    } else if (timeout <= 0) {
        _pingedAt = now;
    } else if (const auto since = _pingedAt ? std::max(*_pingedAt, MainThread::AwakeSince()) : now;
               !isAsleep && now - since >= Seconds(timeout)) {
        _pingedAt.reset();
        Guarded([this, since] { Report(since); });
    }
    _phone.Thread().Post([this] { Check(); }, isAsleep && timeout > 0 ? timeout : _settings.IntervalSeconds);
}

void WatchdogPlugin::Report(std::chrono::nanoseconds stalledSince) const {
    const auto now = Clock::SinceLaunch();
    const std::array<std::int64_t, sdk::AnrEntryTable::SpanRecordLength> span = {stalledSince.count(),
                                                                                 now.count()};
    _entries->RecordLongestSpan(span.data());

    const std::string text =
        fmt::format("The main thread has not answered for {:.1f} s.", Seconds(now - stalledSince).count());
    Log::Warning(text);
    Files::WriteDurably(_settings.ReportFile,
                        fmt::format("{}\nQuit signals: {}\n", text, _entries->QuitCount()));
}

// Long enough for one ping to be sent and found overdue.
void WatchdogPlugin::StallMainThread() const {
    const auto interval =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Seconds(_settings.IntervalSeconds));
    const auto end = Clock::SinceLaunch() + Seconds(_settings.TimeoutSeconds) + 3 * interval;
    while (Clock::SinceLaunch() < end) {
        if (Clock::IsVirtual()) {
            Clock::AdvanceVirtual(interval);
            _phone.Thread().Settle();
        } else {
            std::this_thread::sleep_for(interval);
        }
    }
}

}  // namespace zezavedi::device
