#include <atomic>
#include <fstream>
#include <latch>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/base/Event.h"

namespace zezavedi::test {
namespace {

TEST(EventTest, ListenersComeAndGoFromManyThreadsWhileTheEventIsRaised) {
    constexpr std::size_t Threads = 4;
    constexpr std::size_t ListenersEach = 200;
    Event<int> event;
    std::vector<Owner> owners(Threads * ListenersEach);
    std::atomic<int> calls = 0;

    // Each thread works through its own owners while this one raises the event.
    const auto everywhere = [&](auto change) {
        std::atomic<std::size_t> running = Threads;
        std::vector<std::jthread> threads;
        for (std::size_t index = 0; index < Threads; ++index) {
            const std::span mine = std::span(owners).subspan(index * ListenersEach, ListenersEach);
            threads.emplace_back([&, mine, change] {
                for (Owner& owner : mine) {
                    change(owner);
                }
                --running;
            });
        }
        while (running > 0) {
            event.Raise(1);
        }
    };

    everywhere([&](Owner& owner) { event.Add(owner, [&](int count) { calls += count; }); });
    calls = 0;
    event.Raise(1);
    EXPECT_EQ(calls, Threads * ListenersEach);

    everywhere([&](Owner& owner) { event.Remove(owner); });
    EXPECT_TRUE(event.IsEmpty());
}

TEST(EventTest, AListenerMayChangeTheEventFromItsCallAndWhenWhatItHoldsEnds) {
    Event<> event;
    Owner first;
    Owner second;
    int calls = 0;
    event.Add(first, [&] {
        ++calls;
        event.Remove(first);
        event.Add(second, [&] { calls += 10; });
    });
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Raise();
    EXPECT_EQ(calls, 11);

    // Its last holder goes with the listener, and removes another.
    std::shared_ptr<void> remover(nullptr, [&](void*) { event.Remove(second); });
    const Owner third;
    event.Add(third, [remover = std::move(remover)] {});
    event.Remove(third);
    EXPECT_TRUE(event.IsEmpty());
}

/// Whether the thread is blocked, as one that waits is. A thread that has ended counts too.
bool IsBlocked(int thread) {
    std::ifstream stat(fmt::format("/proc/self/task/{}/stat", thread));
    const std::string text(std::istreambuf_iterator<char>(stat), {});
    // The state follows the name, which is in parentheses.
    const std::size_t end = text.rfind(") ");
    return end == std::string::npos || text.at(end + 2) != 'R';
}

/// Ends its own state before its life as an owner, as a class that derives from `Owner` does.
struct Subscriber : Owner {
    explicit Subscriber(Action end) : End(std::move(end)) {}
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber() { End(); }

    Action End;
};

// Another thread's raise is held inside the first listener while this one removes the second's owner and
// destroys it. The raise goes on once that owner's state has ended, or once the removal is seen to wait.
TEST(EventTest, OnceRemovedAListenerIsNotCalledByARaiseOnAnotherThreadThatBeganBefore) {
    Event<> event;
    const Owner holder;
    std::atomic<bool> hasEnded = false;
    std::atomic<bool> wasCalledAfterItsEnd = false;
    std::atomic<int> remover = 0;
    std::latch isHeld(1);
    std::latch isRemoving(1);
    std::latch isRaised(1);
    auto removed = std::make_unique<Subscriber>([&] {
        hasEnded = true;
        isRaised.wait();
    });
    event.Add(holder, [&] {
        isHeld.count_down();
        isRemoving.wait();
        while (!hasEnded && !IsBlocked(remover)) {
            std::this_thread::yield();
        }
    });
    event.Add(*removed, [&] { wasCalledAfterItsEnd = wasCalledAfterItsEnd || hasEnded; });

    std::jthread raiser([&] {
        event.Raise();
        isRaised.count_down();
    });
    isHeld.wait();
    std::jthread([&] {
        remover = static_cast<int>(gettid());
        isRemoving.count_down();
        event.Remove(*removed);
        removed.reset();
    }).join();
    raiser.join();
    EXPECT_FALSE(wasCalledAfterItsEnd);
}

TEST(EventTest, ListenersMayRemoveRaiseAndEndTheEventWhileItIsRaisedOnTheirThread) {
    auto event = std::make_unique<Event<int>>();
    const Owner first;
    const Owner second;
    std::vector<int> calls;
    event->Add(first, [&](int depth) {
        calls.push_back(depth);
        event->Remove(first);
        event->Raise(depth + 1);
    });
    event->Add(second, [&](int depth) {
        calls.push_back(10 + depth);
        if (depth > 0) {
            event->Clear();
        } else {
            event.reset();
        }
    });
    event->Raise(0);
    EXPECT_EQ(calls, (std::vector{0, 11, 10}));
    EXPECT_EQ(event, nullptr);
}

}  // namespace
}  // namespace zezavedi::test
