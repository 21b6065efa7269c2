/*
 * Offers waits for a time, a frame, posted work or a condition, each as a task backed by a promise
 * that something else settles later. Timed waits are handed to the timeline, and posted ones to
 * the main thread's queue. Frame and condition waits stay in lists here, which ResumeRoutines and
 * TestConditions work through; AwaitsFrame tells whether those lists need another frame.
 */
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

struct Conditions {
    struct Waiter {
        Lifeline Life;
        std::function<bool()> Condition;
        CancellationToken Token;
        Promise<> Resumption;

        bool IsOver() const { return !Life.IsAlive() || Token.IsCancelled(); }
    };

    std::vector<Waiter> Waiting;
};

/// True when the waiter is settled: its condition holds or threw, or it has ended.
bool Settle(const Conditions::Waiter& waiter) {
    // The owner is checked before the condition runs, as the condition may use what the owner
    // held. The token comes after it, so a condition that holds wins over a cancellation seen in
    // the same test.
    if (!waiter.Life.IsAlive()) {
        waiter.Resumption.Cancel();
        return true;
    }
    try {
        if (waiter.Condition()) {
            waiter.Resumption.Resolve();
            return true;
        }
    } catch (...) {
        waiter.Resumption.Reject(std::current_exception());
        return true;
    }
    if (waiter.Token.IsCancelled()) {
        waiter.Resumption.Cancel();
        return true;
    }
    return false;
}

Task<> Timer(double seconds, bool unscaled, CancellationToken token) {
    const Promise<> promise;
    // A token cancelled beforehand gives a finished task and adds nothing to the timeline.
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
    // The frame number keeps a wait begun in this frame from ending in it.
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

Task<> Until(const Owner& owner, std::function<bool()> condition, CancellationToken token) {
    const Conditions::Waiter waiter{owner.Life(), std::move(condition), std::move(token), Promise<>()};
    // Tested at once: if the condition holds already, the returned task is done and awaiting it
    // does not suspend. Otherwise the stored copy shares its promise with the task returned.
    if (!Settle(waiter)) {
        PerLaunch<Conditions>().Waiting.push_back(waiter);
    }
    return waiter.Resumption.GetTask();
}

void ResumeRoutines() {
    auto& waiting = PerLaunch<Routines>().Waiting;
    // Waiters are appended in frame order, so the earlier ones form the front of the list. With 7,
    // 7, 8 in frame 8, the first two are due; with none from this frame, all are.
    const auto fromThisFrame = std::ranges::find(waiting, Time::FrameNumber(), &Routines::Waiter::Frame);
    // Copied out first, because a resumed coroutine may call NextFrame and so change the list.
    const std::vector<Routines::Waiter> due(waiting.begin(), fromThisFrame);
    waiting.erase(waiting.begin(), fromThisFrame);
    for (const Routines::Waiter& waiter : due) {
        waiter.Resumption.Resolve();
    }
}

void TestConditions() {
    // What the settled ones go on to do may add waiters, and may change what the others wait for: those are
    // tested in the next frame, which is made due.
    std::vector<Conditions::Waiter> waiting;
    waiting.swap(PerLaunch<Conditions>().Waiting);
    const bool anySettled = std::erase_if(waiting, Settle) > 0;
    auto& added = PerLaunch<Conditions>().Waiting;
    // Older waiters go back in front of the new, which keeps the order of testing.
    added.insert(added.begin(), waiting.begin(), waiting.end());
    if (anySettled && !added.empty()) {
        MainThread::RequestFrame();
    }
}

// A condition that might merely come true does not count. One whose owner has ended or whose token
// is cancelled does, since only another test settles it.
bool AwaitsFrame() {
    return !PerLaunch<Routines>().Waiting.empty() ||
           std::ranges::any_of(PerLaunch<Conditions>().Waiting, &Conditions::Waiter::IsOver);
}

}  // namespace zezavedi::Wait
