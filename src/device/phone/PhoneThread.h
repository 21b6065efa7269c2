// The thread from which the phone answers, as a real phone's UI and plug-in threads do.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/Event.h"

namespace zezavedi::device {

/// Under a virtual clock it works only inside `Settle`, while the game waits, so every run is the same.
class PhoneThread {
public:
    PhoneThread();
    ~PhoneThread();

    /// From any thread. Work runs in the order of its due times on the engine's clock, ties in the order
    /// posted. What it throws is logged.
    void Post(Action work, double delaySeconds = 0);
    bool IsCurrent() const;

    /// Runs all work that is due, and what that posts without a delay, and waits for it.
    void Settle();
    /// Drops the waiting work and joins the thread.
    void Stop();

private:
    void Run();
    bool HasDueWork() const;
    void WaitForChange(std::unique_lock<std::mutex>& lock);

    const bool _onVirtualClock;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::multimap<std::chrono::nanoseconds, Action> _byDueTime;
    bool _settling = false;
    bool _stopped = false;
    std::thread _thread;
};

}  // namespace zezavedi::device
