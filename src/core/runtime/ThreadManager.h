// The framework's dispatcher: brings the callbacks of plug-ins to the main thread, a few each frame, and
// runs work on the thread pool until the application exits.
#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/base/Log.h"

namespace zezavedi {

class Engine;

/// Work that takes one step a frame until the function returns false. The pointer identifies it.
using Routine = std::shared_ptr<std::function<bool()>>;

class IThreadManager {
public:
    using ParallelAction = std::function<void(const CancellationSource& source)>;

    virtual ~IThreadManager() = default;

    /// Whether calls made on the main thread are queued too. They are, once the first scene has loaded.
    virtual bool QueueMainThreadCalls() const = 0;
    virtual void SetQueueMainThreadCalls(bool queue) = 0;
    virtual int MaximumTasksPerFrame() const = 0;

    /// Safe from any thread. They throw before the main thread is known.
    virtual void RunOnMainThread(Action action) = 0;
    virtual void RunOnMainThread(Routine routine) = 0;
    virtual void StopRunningOnMainThread(Routine routine) = 0;

    /// The action is dropped if its owner has ended by then.
    void RunOnMainThread(const Owner& owner, Action action);

    /// The action gets a source that is cancelled with the token or at exit. What it throws is logged, and
    /// the task succeeds all the same; it ends cancelled only if the action never started.
    virtual Task<> RunOnParallelThread(ParallelAction action, CancellationToken token = {}) = 0;

    /// The same for a function that gives a task of a value. After a failure the value is the default one.
    template <class T>
    Task<T> RunOnParallelThread(std::function<Task<T>(const CancellationSource& source)> function,
                                CancellationToken token = {}) {
        const auto work = std::make_shared<Task<T>>();
        const Task<> started = RunOnParallelThread(
            ParallelAction([work, function](const CancellationSource& source) { *work = function(source); }),
            token);
        co_await started;
        try {
            if (*work) {
                co_return co_await *work;
            }
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        co_return T();
    }
};

namespace ThreadManager {

IThreadManager& Instance();

/// The main thread is known from `AfterAssembliesLoaded` on; the queue is drained from `AfterSceneLoad` on.
void AddLoadHooks(Engine& engine);

}  // namespace ThreadManager

/// Has the thread manager call the callback, unless it is empty, with copies of these arguments.
template <class... Parameters, class... Arguments>
void InvokeOnMainThread(const std::function<void(Parameters...)>& callback, Arguments... arguments) {
    if (callback) {
        ThreadManager::Instance().RunOnMainThread([=] { callback(arguments...); });
    }
}

}  // namespace zezavedi
