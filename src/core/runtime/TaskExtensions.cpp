#include "core/runtime/TaskExtensions.h"

#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace zezavedi::TaskExtensions {
namespace {

using std::chrono::milliseconds;

Task<> Delay(milliseconds duration, const CancellationToken& token) {
    return Wait::UnscaledSeconds(std::chrono::duration<double>(duration).count(), token);
}

Task<> Observe(Task<> task, ExceptionHandler exceptionHandler) {
    try {
        co_await task;
    } catch (...) {
        if (exceptionHandler) {
            exceptionHandler(std::current_exception());
        } else {
            Log::Exception(std::current_exception());
        }
    }
}

/// A polling wait. Whichever of the loop and the time-out ends first settles it and stops the other.
struct Race {
    Promise<> Outcome;
    CancellationSource Stop = CancellationSource::LinkedTo({Application::ExitToken()});
};

Task<> Enter(Race race, Task<> runner) {
    try {
        co_await runner;
        race.Outcome.Resolve();
    } catch (...) {
        race.Outcome.Reject(std::current_exception());
    }
    race.Stop.Cancel();
}

Task<> Poll(Condition condition, milliseconds frequency, CancellationToken token) {
    while (true) {
        token.ThrowIfCancelled();
        const Task<bool> test = ThreadPool::Run(condition);
        const bool holds = co_await test;
        if (holds) {
            co_return;
        }
        const Task<> pause = Delay(frequency, token);
        co_await pause;
    }
}

Task<> Expire(milliseconds timeout, CancellationToken token) {
    const Task<> delay = Delay(timeout, token);
    co_await delay;
    throw TimeoutException();
}

}  // namespace

void FireAndForget(Task<> task, ExceptionHandler exceptionHandler) {
    if (task) {
        Observe(std::move(task), std::move(exceptionHandler));
    }
}

Task<> WaitUntil(Condition condition, CancellationToken token) {
    return WaitUntil(LaunchOwner(), std::move(condition), std::move(token));
}

Task<> WaitUntil(const Owner& owner, Condition condition, CancellationToken token) {
    return Wait::Until(owner, std::move(condition), std::move(token));
}

Task<> WaitUntil(Condition condition, milliseconds frequency, std::optional<milliseconds> timeout) {
    const Race race;
    Enter(race, Poll(std::move(condition), frequency, race.Stop.Token()));
    if (timeout) {
        Enter(race, Expire(*timeout, race.Stop.Token()));
    }
    return race.Outcome.GetTask();
}

Task<> WaitWhile(Condition condition, milliseconds frequency, std::optional<milliseconds> timeout) {
    return WaitUntil(std::not_fn(std::move(condition)), frequency, timeout);
}

}  // namespace zezavedi::TaskExtensions
