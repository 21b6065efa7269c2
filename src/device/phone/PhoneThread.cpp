/*
 * Runs posted work one piece at a time on a thread of its own, from a map sorted by due time.
 * `Post`, `Settle` and `Stop` change the shared state under the mutex and signal `_changed`; the
 * loop in `Run` then takes the earliest due entry or sleeps in `WaitForChange`. The same condition
 * variable serves the other direction, waking `Settle` once nothing more is due.
 */
#include "device/phone/PhoneThread.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace zezavedi::device {

PhoneThread::PhoneThread() : _onVirtualClock(Clock::IsVirtual()), _thread([this] { Run(); }) {}

PhoneThread::~PhoneThread() {
    Stop();
}

void PhoneThread::Post(Action work, double delaySeconds) {
    const auto delay =
        std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(delaySeconds));
    const std::scoped_lock lock(_mutex);
    if (!_stopped) {
        _byDueTime.emplace(Clock::SinceLaunch() + delay, std::move(work));
        _changed.notify_all();
    }
}

bool PhoneThread::IsCurrent() const {
    return std::this_thread::get_id() == _thread.get_id();
}

void PhoneThread::Settle() {
    std::unique_lock lock(_mutex);
    if (HasDueWork()) {
        _settling = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return !_settling || _stopped; });
    }
}

void PhoneThread::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
    _byDueTime.clear();
}

void PhoneThread::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopped) {
        if (HasDueWork() && (_settling || !_onVirtualClock)) {
            Action work = std::move(_byDueTime.extract(_byDueTime.begin()).mapped());
            lock.unlock();
            // The exchange makes the work a temporary that dies with this statement, before the
            // lock is taken again. Work that calls `Post`, even from a destructor, would otherwise
            // deadlock on the mutex.
            Guarded(std::exchange(work, nullptr));
            lock.lock();
        } else {
            WaitForChange(lock);
        }
    }
}

bool PhoneThread::HasDueWork() const {
    return !_byDueTime.empty() && _byDueTime.begin()->first <= Clock::SinceLaunch();
}

void PhoneThread::WaitForChange(std::unique_lock<std::mutex>& lock) {
    // While settling, the loop comes here only when no due work is left, so `Settle` may return.
    if (std::exchange(_settling, false)) {
        _changed.notify_all();
    }
    if (_onVirtualClock || _byDueTime.empty()) {
        _changed.wait(lock);
    } else {
        _changed.wait_for(lock, _byDueTime.begin()->first - Clock::SinceLaunch());
    }
}

}  // namespace zezavedi::device
