// What a task and its producer share: the outcome, and who waits for it. Internal to `Task`.
#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/Event.h"

namespace zezavedi {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

namespace detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    /// Logs a failure that nobody looked at.
    ~TaskState();

    TaskStatus Status() const { return _status; }
    std::exception_ptr TakeError();

    /// Only the first caller gets true and may then store a value and `Finish`.
    bool Claim() { return !_claimed.exchange(true); }
    /// Publishes the outcome and lets the waiters go on, on the main thread. No error means success.
    void Finish(const std::exception_ptr& error);
    void Cancel();
    void WhenDone(Action continuation);

    /// Parks this task's coroutine until `awaited` is done. If the task was cancelled or its owner has
    /// ended by then, the coroutine is destroyed instead of resumed.
    void Suspend(std::coroutine_handle<> coroutine, TaskState& awaited);
    void SetOwner(const Owner& owner) { _owner = owner.Life(); }

    /// Destroys every coroutine that still waits, when the engine ends.
    static void AbandonAll();

private:
    void Resume();
    void Abandon();

    std::mutex _mutex;
    std::atomic<bool> _claimed = false;
    std::atomic<bool> _observed = false;
    std::atomic<TaskStatus> _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::vector<Action> _continuations;
    std::optional<Lifeline> _owner;
    std::coroutine_handle<> _parked;
};

template <class T>
struct TaskStateOf : TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    void Succeed(Stored value) {
        if (Claim()) {
            Value.emplace(std::move(value));
            Finish(nullptr);
        }
    }

    void Fail(const std::exception_ptr& error) {
        if (Claim()) {
            Finish(error);
        }
    }

    std::optional<Stored> Value;
};

}  // namespace detail

}  // namespace zezavedi
