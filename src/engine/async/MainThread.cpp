#include "engine/async/MainThread.h"

#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/PerLaunch.h"

namespace zezavedi::MainThread {
namespace {

struct Dispatcher {
    std::atomic<std::thread::id> Thread;
    std::mutex Mutex;
    std::vector<Action> Queue;
};

}  // namespace

bool IsCurrent() {
    return PerLaunch<Dispatcher>().Thread.load() == std::this_thread::get_id();
}

void Post(Action work) {
    auto& dispatcher = PerLaunch<Dispatcher>();
    const std::scoped_lock lock(dispatcher.Mutex);
    dispatcher.Queue.push_back(std::move(work));
}

void Post(const Owner& owner, Action work) {
    Post(WhileAlive(owner, std::move(work)));
}

void Adopt() {
    PerLaunch<Dispatcher>().Thread = std::this_thread::get_id();
}

void RunPostedWork() {
    auto& dispatcher = PerLaunch<Dispatcher>();
    std::vector<Action> due;
    {
        const std::scoped_lock lock(dispatcher.Mutex);
        due.swap(dispatcher.Queue);
    }
    for (const Action& work : due) {
        Guarded(work);
    }
}

}  // namespace zezavedi::MainThread
