#include <atomic>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zezavedi::test
