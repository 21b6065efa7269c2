// Game time, counted in frames, and the clock. Under a virtual clock both move only when a frame runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zezavedi {

/// Seconds as the frame loop counts them. Main thread only.
namespace Time {

/// 0 before the first frame.
std::int64_t FrameNumber();

double Now();
float Delta();
double UnscaledNow();
float UnscaledDelta();
/// Of `UnscaledDelta`, the part for which the window slept because nothing was due. A phone would have run
/// frames all that time. Always 0 on a virtual clock, where nothing sleeps.
float SleptDelta();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// How far apart two times may be and still be one: far less than a frame, and far more than what adding
/// frames up leaves over. Sixty frames of 1/60 s are a second, whatever rounding says.
inline constexpr double ToleranceSeconds = 1e-5;

/// Whether that much time, added up from frames, makes `mark`.
constexpr bool AtLeast(double seconds, double mark) {
    return seconds + ToleranceSeconds >= mark;
}

/// Whether that much time, added up from frames, does not go beyond `mark`.
constexpr bool AtMost(double seconds, double mark) {
    return seconds - ToleranceSeconds <= mark;
}

/// For the engine: begins a frame.
void Advance(double unscaledSeconds, double sleptSeconds = 0);

}  // namespace Time

/// The date and the time of day. Safe from any thread.
namespace Clock {

using Instant = std::chrono::system_clock::time_point;

Instant Now();
/// How far local time is ahead of UTC at that instant. Under a virtual clock local time is UTC.
std::chrono::seconds UtcOffset(Instant at);
/// Time since the launch. It never jumps, and it goes on in the background.
std::chrono::nanoseconds SinceLaunch();

/// For the engine: starts the clock, as a virtual one if `virtualStart` is given.
void Start(std::optional<Instant> virtualStart, std::chrono::seconds offset);
bool IsVirtual();
/// Lets time pass on a virtual clock.
void AdvanceVirtual(std::chrono::nanoseconds duration);

}  // namespace Clock

class Stopwatch {
public:
    void Restart() { _start = Clock::SinceLaunch(); }
    std::int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::SinceLaunch() - _start).count();
    }

private:
    std::chrono::nanoseconds _start = Clock::SinceLaunch();
};

}  // namespace zezavedi
