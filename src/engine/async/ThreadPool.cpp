/*
 * Runs queued work on up to four threads that are started on demand and then kept. The queue, the
 * count of busy threads and the stop flag share one mutex, and two conditions signal arriving work
 * and finished work.
 */
#include "engine/async/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::ThreadPool {
namespace {

constexpr std::size_t MostThreads = 4;

class Pool {
public:
    ~Pool() { Stop(); }

    void Post(Action work) {
        const std::scoped_lock lock(_mutex);
        if (_stopped) {
            return;
        }
        _queue.push_back(std::move(work));
        // Counts running and queued work. With one idle thread and one new item, 1 < 1 fails and
        // the thread is reused; with three busy, 3 < 4 starts a fourth.
        if (_threads.size() < std::min(MostThreads, _busy + _queue.size())) {
            _threads.emplace_back([this] { Serve(); });
        }
        _workArrived.notify_one();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _workEnded.wait(lock, [this] { return _busy == 0 && (_stopped || _queue.empty()); });
    }

    // Joins without holding the mutex, which the workers need in order to leave. Work already
    // running is completed first. Never call this from a pool thread, which would join itself.
    void Stop() {
        {
            const std::scoped_lock lock(_mutex);
            _stopped = true;
        }
        _workArrived.notify_all();
        _threads.clear();
        _queue.clear();
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _workArrived.wait(lock, [this] { return _stopped || !_queue.empty(); });
            if (_stopped) {
                return;
            }
            Action work = std::move(_queue.front());
            _queue.pop_front();
            ++_busy;
            lock.unlock();
            // Moved into a temporary, so that what the work captured is destroyed while the thread
            // still counts as busy and the lock is free.
            Guarded(std::exchange(work, nullptr));
            lock.lock();
            --_busy;
            _workEnded.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _workArrived;
    std::condition_variable _workEnded;
    std::deque<Action> _queue;
    std::size_t _busy = 0;
    bool _stopped = false;
    std::vector<std::jthread> _threads;
};

}  // namespace

void Post(Action work) {
    PerLaunch<Pool>().Post(std::move(work));
}

void WaitUntilIdle() {
    PerLaunch<Pool>().WaitUntilIdle();
}

void Stop() {
    PerLaunch<Pool>().Stop();
}

}  // namespace zezavedi::ThreadPool
