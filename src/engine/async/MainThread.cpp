/*
 * Carries work from other threads to the main one through a queue that RunPostedWork empties, and
 * coordinates this with a main thread that may sleep. Post ends a sleep, while PostWhenAwake
 * leaves it alone. One mutex guards both lists and the wake-up callback; the atomics can be read
 * without it.
 */
#include "engine/async/MainThread.h"

#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Time.h"

namespace zezavedi::MainThread {
namespace {

struct Dispatcher {
    std::atomic<std::thread::id> Thread;
    std::atomic<bool> Asleep = false;
    std::atomic<std::chrono::nanoseconds> AwakeSince{};
    std::mutex Mutex;
    std::vector<Action> Queue;
    std::vector<Action> WhenAwake;
    Action WakeUp;
};

}  // namespace

bool IsCurrent() {
    return PerLaunch<Dispatcher>().Thread.load() == std::this_thread::get_id();
}

void Post(Action work) {
    auto& dispatcher = PerLaunch<Dispatcher>();
    Action wakeUp;
    {
        const std::scoped_lock lock(dispatcher.Mutex);
        dispatcher.Queue.push_back(std::move(work));
        // The exchange lets only the first post of a sleep fetch the callback. It is called after
        // the lock is released, so it may itself use the dispatcher without a deadlock.
        if (dispatcher.Asleep.exchange(false)) {
            wakeUp = dispatcher.WakeUp;
        }
    }
    if (wakeUp) {
        wakeUp();
    }
}

void Post(const Owner& owner, Action work) {
    Post(WhileAlive(owner, std::move(work)));
}

void PostWhenAwake(const Owner& owner, Action work) {
    auto& dispatcher = PerLaunch<Dispatcher>();
    const std::scoped_lock lock(dispatcher.Mutex);
    dispatcher.WhenAwake.push_back(WhileAlive(owner, std::move(work)));
}

// Empty work is enough: it fills the queue, which ends a sleep and prevents the next.
void RequestFrame() {
    Post([] {});
}

bool IsAsleep() {
    return PerLaunch<Dispatcher>().Asleep;
}

std::chrono::nanoseconds AwakeSince() {
    return PerLaunch<Dispatcher>().AwakeSince;
}

void Adopt() {
    PerLaunch<Dispatcher>().Thread = std::this_thread::get_id();
}

void RunPostedWork() {
    auto& dispatcher = PerLaunch<Dispatcher>();
    std::vector<Action> due;
    {
        const std::scoped_lock lock(dispatcher.Mutex);
        // Taking the list out lets the work run without the lock, and leaves anything it posts for
        // the next call.
        due.swap(dispatcher.Queue);
        due.insert(due.end(), dispatcher.WhenAwake.begin(), dispatcher.WhenAwake.end());
        dispatcher.WhenAwake.clear();
    }
    for (const Action& work : due) {
        Guarded(work);
    }
}

bool HasPostedWork() {
    auto& dispatcher = PerLaunch<Dispatcher>();
    const std::scoped_lock lock(dispatcher.Mutex);
    // WhenAwake is left out on purpose here and in BeginSleep, as such work must not cause a
    // frame.
    return !dispatcher.Queue.empty();
}

void SetWakeUp(Action wakeUp) {
    auto& dispatcher = PerLaunch<Dispatcher>();
    const std::scoped_lock lock(dispatcher.Mutex);
    dispatcher.WakeUp = std::move(wakeUp);
}

bool BeginSleep() {
    auto& dispatcher = PerLaunch<Dispatcher>();
    const std::scoped_lock lock(dispatcher.Mutex);
    // Decided under the lock that Post takes: a post either comes first and prevents the sleep, or
    // comes later and finds Asleep set. No wake-up is lost between the two.
    dispatcher.Asleep = dispatcher.Queue.empty();
    return dispatcher.Asleep;
}

void EndSleep() {
    auto& dispatcher = PerLaunch<Dispatcher>();
    dispatcher.Asleep = false;
    dispatcher.AwakeSince = Clock::SinceLaunch();
}

}  // namespace zezavedi::MainThread
