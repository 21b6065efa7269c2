/*
 * Moves a task from running to its one outcome and passes control to whoever waits. A producer
 * wins Claim, then calls Finish, which releases the continuations. A coroutine that awaits parks
 * its handle in its own state, and Resume later either continues or destroys it.
 */
#include "engine/async/TaskState.h"

#include <unordered_set>

#include "engine/async/Cancellation.h"
#include "engine/async/MainThread.h"
#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::detail {
namespace {

/// A waiting coroutine may be held by nothing that will ever run; this is how the engine still frees it.
struct ParkedTasks {
    std::mutex Mutex;
    std::unordered_set<TaskState*> Tasks;
};

void SetParked(TaskState& task, bool parked) {
    auto& registry = PerLaunch<ParkedTasks>();
    const std::scoped_lock lock(registry.Mutex);
    if (parked) {
        registry.Tasks.insert(&task);
    } else {
        registry.Tasks.erase(&task);
    }
}

// Rethrowing is how the type behind an exception pointer is found out.
TaskStatus StatusAfter(const std::exception_ptr& error) {
    if (!error) {
        return TaskStatus::Succeeded;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

}  // namespace

TaskState::~TaskState() {
    if (_status == TaskStatus::Failed && !_observed) {
        Log::Exception(_error);
    }
}

std::exception_ptr TaskState::TakeError() {
    _observed = true;
    return _error;
}

void TaskState::Finish(const std::exception_ptr& error) {
    std::vector<Action> continuations;
    {
        const std::scoped_lock lock(_mutex);
        _error = error;
        _status = StatusAfter(error);
        // Status and list change under the lock that WhenDone takes, so a continuation is either
        // in this list or posted by WhenDone itself. They run unlocked, since they may await
        // again.
        continuations.swap(_continuations);
    }
    for (Action& continuation : continuations) {
        if (MainThread::IsCurrent()) {
            Guarded(continuation);
        } else {
            MainThread::Post(std::move(continuation));
        }
    }
}

void TaskState::Cancel() {
    if (Claim()) {
        Finish(std::make_exception_ptr(OperationCancelled()));
    }
}

void TaskState::WhenDone(Action continuation) {
    const std::scoped_lock lock(_mutex);
    if (_status == TaskStatus::Running) {
        _continuations.push_back(std::move(continuation));
    } else {
        MainThread::Post(std::move(continuation));
    }
}

void TaskState::Suspend(std::coroutine_handle<> coroutine, TaskState& awaited) {
    _parked = coroutine;
    SetParked(*this, true);
    // The handle is parked and registered before the continuation is given away. The captured
    // pointer keeps this state alive while it waits.
    awaited.WhenDone([self = shared_from_this()] { self->Resume(); });
}

void TaskState::Resume() {
    // The coroutine was destroyed by AbandonAll in the meantime.
    if (!_parked) {
        return;
    }
    // After a Cancel the task is finished already, and the Cancel below does nothing. If only the
    // owner has ended, that call is what releases the task's own waiters.
    if (_claimed || (_owner && !_owner->IsAlive())) {
        Abandon();
        Cancel();
        return;
    }
    SetParked(*this, false);
    // Cleared before resuming, because the coroutine may reach its next await inside this call and
    // park again.
    std::exchange(_parked, nullptr).resume();
}

void TaskState::Abandon() {
    SetParked(*this, false);
    std::exchange(_parked, nullptr).destroy();
}

void TaskState::AbandonAll() {
    const auto& parked = PerLaunch<ParkedTasks>().Tasks;
    // Starts from the beginning each time, since Abandon removes entries from the set being
    // walked.
    while (!parked.empty()) {
        (*parked.begin())->shared_from_this()->Abandon();
    }
}

}  // namespace zezavedi::detail
