#include "engine/async/Wait.h"

#include <algorithm>

#include "engine/async/MainThread.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Timeline.h"

namespace zezavedi::Wait {
namespace {

struct Routines {
    struct Waiter {
        std::int64_t Frame;
        Promise<> Resumption;
    };

    std::vector<Waiter> Waiting;
};

Task<> Timer(double seconds, bool unscaled, CancellationToken token) {
    const Promise<> promise;
    if (token.IsCancelled()) {
        promise.Cancel();
        return promise.GetTask();
    }
    TimelineEntry& entry = *Timeline::Add(LaunchOwner(), seconds);
    entry.Unscaled = unscaled;
    entry.Shielded = true;
    entry.Token = std::move(token);
    entry.Completion = promise;
    return promise.GetTask();
}

}  // namespace

Task<> NextFrame() {
    const Promise<> promise;
    PerLaunch<Routines>().Waiting.push_back({Time::FrameNumber(), promise});
    return promise.GetTask();
}

Task<> PostedWork() {
    const Promise<> promise;
    MainThread::Post([promise] { promise.Resolve(); });
    return promise.GetTask();
}

Task<> Seconds(double seconds, CancellationToken token) {
    return Timer(seconds, false, std::move(token));
}

Task<> UnscaledSeconds(double seconds, CancellationToken token) {
    return Timer(seconds, true, std::move(token));
}

void ResumeRoutines() {
    auto& waiting = PerLaunch<Routines>().Waiting;
    const auto fromThisFrame = std::ranges::find(waiting, Time::FrameNumber(), &Routines::Waiter::Frame);
    const std::vector<Routines::Waiter> due(waiting.begin(), fromThisFrame);
    waiting.erase(waiting.begin(), fromThisFrame);
    for (const Routines::Waiter& waiter : due) {
        waiter.Resumption.Resolve();
    }
}

bool AwaitsFrame() {
    return !PerLaunch<Routines>().Waiting.empty();
}

}  // namespace zezavedi::Wait
