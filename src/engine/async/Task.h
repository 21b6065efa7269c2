// The one coroutine type. A task starts at once, inside the call, and always resumes on the main thread.
//
// A coroutine that is a member of an `Owner` (or whose first parameter is one) belongs to it: once the
// owner has ended it is never resumed and its task is cancelled. A task goes on when nobody holds it, and
// a failure that nobody awaits is logged. Take coroutine parameters by value, and never make a capturing
// lambda a coroutine: both would dangle after the first wait.
#pragma once

#include <concepts>

#include "engine/async/Cancellation.h"
#include "engine/async/TaskState.h"

namespace zezavedi {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct CoroutineBase {
    CoroutineBase() = default;

    template <class First, class... Rest>
    explicit CoroutineBase(const First& first, const Rest&...) {
        if constexpr (std::is_convertible_v<const First*, const Owner*>) {
            State->SetOwner(first);
        }
    }

    Task<T> get_return_object() { return Task<T>(State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    // Waiters go on only here, when the coroutine's locals have been destroyed.
    std::suspend_never final_suspend() noexcept {
        if (State->Claim()) {
            State->Finish(Error);
        }
        return {};
    }

    std::shared_ptr<TaskStateOf<T>> State = std::make_shared<TaskStateOf<T>>();
    std::exception_ptr Error;
};

template <class T>
struct Coroutine : CoroutineBase<T> {
    using CoroutineBase<T>::CoroutineBase;
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct Coroutine<void> : CoroutineBase<void> {
    using CoroutineBase<void>::CoroutineBase;
    void return_void() {}
};

}  // namespace detail

/// A handle: copies refer to the same work, and any number of coroutines may await it.
template <class T>
class Task {
public:
    using promise_type = detail::Coroutine<T>;

    /// No task at all. It counts as done, but not as succeeded, and cannot be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskStateOf<T>> state) : _state(std::move(state)) {}

    explicit operator bool() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Cancelled; }
    bool IsDone() const { return Status() != TaskStatus::Running; }

    /// The value of a task that is done; throws what it failed with.
    T Result() const {
        if (!_state || !IsDone()) {
            throw std::logic_error("The task has no result yet.");
        }
        if (const std::exception_ptr error = _state->TakeError()) {
            std::rethrow_exception(error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->Value;
        }
    }

    /// Stops the task where it waits: it never resumes, and whoever awaits it gets `OperationCancelled`.
    void Cancel() const {
        if (_state) {
            _state->Cancel();
        }
    }

    bool await_ready() const { return IsDone(); }
    T await_resume() const { return Result(); }
    template <class Waiter>
    void await_suspend(std::coroutine_handle<Waiter> waiter) const {
        waiter.promise().State->Suspend(waiter, *_state);
    }

private:
    std::shared_ptr<detail::TaskStateOf<T>> _state;
};

/// Makes a task of a callback. It may be settled from any thread; only the first outcome counts.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void Resolve() const requires std::is_void_v<T> { _state->Succeed({}); }
    void Resolve(typename detail::TaskStateOf<T>::Stored value) const { _state->Succeed(std::move(value)); }
    void Reject(const std::exception_ptr& error) const { _state->Fail(error); }
    void Cancel() const { Reject(std::make_exception_ptr(OperationCancelled())); }

private:
    std::shared_ptr<detail::TaskStateOf<T>> _state = std::make_shared<detail::TaskStateOf<T>>();
};

}  // namespace zezavedi
