// Work off the main thread. Threads are started when needed and joined when the engine ends.
#pragma once

#include "engine/async/Task.h"

namespace zezavedi::ThreadPool {

/// Queues work from any thread; what it throws is logged. Work that has not started at exit is dropped.
void Post(Action work);

/// Runs a function on a pool thread. Whoever awaits its result resumes on the main thread.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> Run(Work work) {
    const Promise<Result> promise;
    Post([promise, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise.Resolve();
            } else {
                promise.Resolve(work());
            }
        } catch (...) {
            promise.Reject(std::current_exception());
        }
    });
    return promise.GetTask();
}

/// Blocks until no work is queued or running. The virtual clock does so between frames, which makes a run
/// repeatable; so pool work never sleeps or waits for the network or the main thread.
void WaitUntilIdle();

/// For the engine: drops the queued work and joins the threads.
void Stop();

}  // namespace zezavedi::ThreadPool
