#include "core/runtime/ThreadManager.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/util/CollectionExtensions.h"
#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"

namespace zezavedi {
namespace {

/// Spreads a burst of callbacks over several frames instead of stalling one.
constexpr int MaximumNumberOfTasksPerFrame = 5;

class InternalThreadManager final : public IThreadManager {
public:
    bool QueueMainThreadCalls() const override { return _queueMainThreadCalls; }
    void SetQueueMainThreadCalls(bool queue) override { _queueMainThreadCalls = queue; }
    int MaximumTasksPerFrame() const override { return MaximumNumberOfTasksPerFrame; }
    void SetMainThread() { _mainThreadId = std::this_thread::get_id(); }

    void RunOnMainThread(Action action) override {
        if (_mainThreadId.load() == std::thread::id()) {
            throw std::logic_error("ThreadManager was not initialized properly.");
        }
        if (!action) {
            return;
        }
        if (!_queueMainThreadCalls && _mainThreadId.load() == std::this_thread::get_id()) {
            action();
        } else {
            {
                const std::scoped_lock lock(_mutex);
                _executionQueue.push_back(std::move(action));
            }
            MainThread::RequestFrame();
        }
    }

    void RunOnMainThread(Routine routine) override {
        RunOnMainThread(routine ? [this, routine] { StartRoutine(routine); } : Action());
    }

    void StopRunningOnMainThread(Routine routine) override {
        RunOnMainThread(routine ? [this, routine] { std::erase(_routines, routine); } : Action());
    }

    Task<> RunOnParallelThread(ParallelAction action, CancellationToken token) override {
        const auto source = CancellationSource::LinkedTo({token, Application::ExitToken()});
        return ThreadPool::Run([action = std::move(action), source] {
            source.Token().ThrowIfCancelled();
            if (action) {
                Guarded([&] { action(source); });
            }
        });
    }

    /// Routines come first, so that one which the queue starts takes a single step in this frame.
    void Update() {
        for (const Routine& routine : std::vector(_routines)) {
            if (CollectionExtensions::Contains(_routines, routine)) {
                Step(routine);
            }
        }
        for (int count = 0; count < MaximumNumberOfTasksPerFrame; ++count) {
            const Action action = Dequeue();
            if (!action) {
                break;
            }
            Guarded(action);
        }
        if (!_routines.empty() || HasQueued()) {
            MainThread::RequestFrame();
        }
    }

private:
    bool HasQueued() {
        const std::scoped_lock lock(_mutex);
        return !_executionQueue.empty();
    }

    Action Dequeue() {
        const std::scoped_lock lock(_mutex);
        if (_executionQueue.empty()) {
            return {};
        }
        Action first = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        return first;
    }

    void StartRoutine(const Routine& routine) {
        _routines.push_back(routine);
        Step(routine);
    }

    void Step(const Routine& routine) {
        bool goesOn = false;
        Guarded([&] { goesOn = (*routine)(); });
        if (!goesOn) {
            std::erase(_routines, routine);
        }
    }

    std::atomic<bool> _queueMainThreadCalls = false;
    std::atomic<std::thread::id> _mainThreadId;
    std::mutex _mutex;
    std::deque<Action> _executionQueue;
    std::vector<Routine> _routines;
};

class ThreadManagerComponent : public Component {
    void Update() override { PerLaunch<InternalThreadManager>().Update(); }
};

}  // namespace

void IThreadManager::RunOnMainThread(const Owner& owner, Action action) {
    RunOnMainThread(action ? WhileAlive(owner, std::move(action)) : Action());
}

IThreadManager& ThreadManager::Instance() {
    return PerLaunch<InternalThreadManager>();
}

void ThreadManager::AddLoadHooks(Engine& engine) {
    engine.AddLoadHook(LoadPhase::AfterAssembliesLoaded,
                       [] { PerLaunch<InternalThreadManager>().SetMainThread(); });
    engine.AddLoadHook(LoadPhase::AfterSceneLoad, [] {
        SceneObject& object = SceneObject::Create("ThreadManagerComponent");
        object.Add<ThreadManagerComponent>();
        object.KeepAcrossScenes();
        Instance().SetQueueMainThreadCalls(true);
    });
}

}  // namespace zezavedi
