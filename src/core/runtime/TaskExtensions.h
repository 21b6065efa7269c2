// Waiting for conditions, and starting work that nobody awaits. Call these on the main thread.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/async/Task.h"

namespace zezavedi {

class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

namespace TaskExtensions {

using Condition = std::function<bool()>;
using ExceptionHandler = std::function<void(const std::exception_ptr& error)>;

inline constexpr std::chrono::milliseconds DefaultPollingFrequency{25};

/// Hands a failure or a cancellation to the handler, or logs it if there is none.
void FireAndForget(Task<> task, ExceptionHandler exceptionHandler = {});

template <class T>
bool IsStatusSuccess(const Task<T>& task) {
    return task.Status() == TaskStatus::Succeeded;
}

/// Tests the condition inside the call and then at the end of each frame that runs, as `Wait::Until` does:
/// the wait itself keeps no frame coming. A condition that holds wins over the token.
Task<> WaitUntil(Condition condition, CancellationToken token = {});

/// The same, for a condition that reads its owner: it is not tested again once the owner has ended.
Task<> WaitUntil(const Owner& owner, Condition condition, CancellationToken token = {});

/// Tests the condition on pool threads. Fails with what the condition throws, or with `TimeoutException`;
/// polling stops then, and when the application exits.
Task<> WaitUntil(Condition condition, std::chrono::milliseconds frequency,
                 std::optional<std::chrono::milliseconds> timeout = {});
Task<> WaitWhile(Condition condition, std::chrono::milliseconds frequency = DefaultPollingFrequency,
                 std::optional<std::chrono::milliseconds> timeout = {});

}  // namespace TaskExtensions

}  // namespace zezavedi
