/*
 * Keeps two records for the launch: frame time, which Time::Advance moves, and the clock, which
 * follows the system or, given a virtual start, moves only through AdvanceVirtual. The frame's
 * fields are plain and belong to the main thread. Of the clock only the virtual count is atomic,
 * because other threads may read it while a frame adds to it; Start writes the rest and so has to
 * come before those threads.
 */
#include "engine/runtime/Time.h"

#include <algorithm>
#include <atomic>
#include <ctime>

#include "engine/base/PerLaunch.h"

namespace zezavedi {
namespace {

struct FrameTime {
    std::int64_t Frame = 0;
    double Now = 0;
    double UnscaledNow = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float SleptDelta = 0;
    float Scale = 1;
    int TargetFrameRate = 60;
};

struct ClockState {
    std::chrono::steady_clock::time_point LaunchedAt = std::chrono::steady_clock::now();
    std::optional<Clock::Instant> VirtualStart;
    std::atomic<std::int64_t> VirtualNanoseconds = 0;
    std::chrono::seconds Offset{0};
};

}  // namespace

std::int64_t Time::FrameNumber() {
    return PerLaunch<FrameTime>().Frame;
}

double Time::Now() {
    return PerLaunch<FrameTime>().Now;
}

float Time::Delta() {
    return PerLaunch<FrameTime>().Delta;
}

double Time::UnscaledNow() {
    return PerLaunch<FrameTime>().UnscaledNow;
}

float Time::UnscaledDelta() {
    return PerLaunch<FrameTime>().UnscaledDelta;
}

float Time::SleptDelta() {
    return PerLaunch<FrameTime>().SleptDelta;
}

float Time::Scale() {
    return PerLaunch<FrameTime>().Scale;
}

void Time::SetScale(float scale) {
    // A scale of 0 stops Now while UnscaledNow goes on; a negative one becomes 0, so that game
    // time does not run backwards.
    PerLaunch<FrameTime>().Scale = std::max(scale, 0.0F);
}

int Time::TargetFrameRate() {
    return PerLaunch<FrameTime>().TargetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    PerLaunch<FrameTime>().TargetFrameRate = std::max(framesPerSecond, 1);
}

void Time::Advance(double unscaledSeconds, double sleptSeconds) {
    auto& time = PerLaunch<FrameTime>();
    ++time.Frame;
    time.UnscaledNow += unscaledSeconds;
    // The scale applies to this frame alone, so a later change leaves the past as it was: at 0.5,
    // a frame of 0.02 s adds 0.01 here.
    time.Now += unscaledSeconds * time.Scale;
    time.UnscaledDelta = static_cast<float>(unscaledSeconds);
    time.Delta = time.UnscaledDelta * time.Scale;
    // A sleep cannot count for more than its frame: 0.5 s slept in a frame of 0.2 s gives 0.2.
    time.SleptDelta = static_cast<float>(std::min(sleptSeconds, unscaledSeconds));
}

Clock::Instant Clock::Now() {
    const auto& clock = PerLaunch<ClockState>();
    // The offset shifts the date on both kinds of clock, but not SinceLaunch.
    return (clock.VirtualStart ? *clock.VirtualStart + SinceLaunch() : std::chrono::system_clock::now()) +
           clock.Offset;
}

std::chrono::seconds Clock::UtcOffset(Instant at) {
    const std::time_t moment = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // A virtual clock skips the lookup, so its results do not depend on the machine's time zone. A
    // failed conversion also gives 0.
    const bool known = !IsVirtual() && localtime_r(&moment, &local) != nullptr;
    return std::chrono::seconds(known ? local.tm_gmtoff : 0);
}

std::chrono::nanoseconds Clock::SinceLaunch() {
    const auto& clock = PerLaunch<ClockState>();
    // The steady clock ignores changes to the system's date, so intervals stay right when someone
    // sets it.
    return clock.VirtualStart ? std::chrono::nanoseconds(clock.VirtualNanoseconds)
                              : std::chrono::steady_clock::now() - clock.LaunchedAt;
}

void Clock::Start(std::optional<Instant> virtualStart, std::chrono::seconds offset) {
    auto& clock = PerLaunch<ClockState>();
    clock.LaunchedAt = std::chrono::steady_clock::now();
    clock.VirtualStart = virtualStart;
    clock.VirtualNanoseconds = 0;
    clock.Offset = offset;
}

bool Clock::IsVirtual() {
    return PerLaunch<ClockState>().VirtualStart.has_value();
}

void Clock::AdvanceVirtual(std::chrono::nanoseconds duration) {
    PerLaunch<ClockState>().VirtualNanoseconds += duration.count();
}

}  // namespace zezavedi
