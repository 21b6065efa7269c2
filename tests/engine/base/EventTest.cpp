#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <latch>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sched.h>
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

// The second listener frees what the third uses before removing it, in a raise inside the first; then ends
// the event in the raise around it.
TEST(EventTest, ARaiseSkipsWhatItsListenersRemoveAndEndsWithTheEvent) {
    auto event = std::make_unique<Event<int>>();
    const Owner first;
    const Owner second;
    const Owner third;
    auto used = std::make_unique<int>(20);
    std::vector<int> calls;
    event->Add(first, [&](int depth) {
        calls.push_back(depth);
        event->Remove(first);
        event->Raise(depth + 1);
    });
    event->Add(second, [&](int depth) {
        calls.push_back(10 + depth);
        if (depth > 0) {
            used.reset();
            event->Remove(third);
        } else {
            event.reset();
        }
    });
    event->Add(third, [&calls, &value = *used](int depth) { calls.push_back(value + depth); });
    event->Raise(0);
    EXPECT_EQ(calls, (std::vector{0, 11, 10}));
    EXPECT_EQ(event, nullptr);
}

/// Runs a case that might never end on a thread of its own, and fails it once it has gone the bound without a
/// step: a busy machine makes the steps slower, but one that hangs takes none. A case calls `step` as it goes
/// on, and one that never calls it must end within the bound. One that has hung cannot be stopped, so the
/// program ends with the failure.
void EndsInTime(const std::function<void(const Action& step)>& run) {
    constexpr auto Bound = std::chrono::seconds(20);
    std::atomic<int> steps = 0;
    std::packaged_task<void()> task([&] { run([&steps] { ++steps; }); });
    std::future<void> ended = task.get_future();
    std::thread thread(std::move(task));
    for (int stepsBefore = 0; ended.wait_for(Bound) == std::future_status::timeout; stepsBefore = steps) {
        if (steps == stepsBefore) {
            ADD_FAILURE() << "No step in " << Bound.count() << " s, after " << stepsBefore;
            std::fflush(stdout);
            std::_Exit(EXIT_FAILURE);
        }
    }
    thread.join();
    ended.get();
}

void EndsInTime(const Action& run) {
    EndsInTime([&run](const Action&) { run(); });
}

// Each thread's call removes the listener while the others are in it too, and would wait for them.
TEST(EventTest, AListenerMayRemoveItselfWhileItIsRaisedOnSeveralThreads) {
    for (const std::ptrdiff_t threads : {2, 3}) {
        EndsInTime([threads] {
            Event<> event;
            const Owner owner;
            std::latch allCalled(threads);
            std::atomic<int> calls = 0;
            event.Add(owner, [&] {
                ++calls;
                allCalled.arrive_and_wait();
                event.Remove(owner);
            });
            std::vector<std::jthread> raisers;
            for (std::ptrdiff_t index = 0; index < threads; ++index) {
                raisers.emplace_back([&] { event.Raise(); });
            }
            raisers.clear();
            EXPECT_EQ(calls.load(), threads) << threads << " threads";
            EXPECT_TRUE(event.IsEmpty());
        });
    }
}

// Another thread removes the second listener, and waits, while the first is called; the first then ends the
// event. The removal returns, and the raise calls nothing more.
TEST(EventTest, AListenerThatEndsTheEventLetsARemovalThatWaitsForItsRaiseReturn) {
    EndsInTime([] {
        auto event = std::make_unique<Event<>>();
        Event<>& sameEvent = *event;
        const Owner ender;
        auto removed = std::make_unique<Owner>();
        const int remover = static_cast<int>(gettid());
        std::latch isCalled(1);
        std::atomic<bool> wasCalledAfterItsRemoval = false;
        event->Add(ender, [&] {
            event->Remove(ender);
            isCalled.count_down();
            // The removal on the other thread empties the list, and begins to wait, at once.
            while (!event->IsEmpty()) {
                std::this_thread::yield();
            }
            event.reset();
            // Whatever the end of the event told the removal, it is waiting again before the raise ends.
            while (!IsBlocked(remover)) {
                std::this_thread::yield();
            }
        });
        event->Add(*removed, [&] { wasCalledAfterItsRemoval = !removed; });

        std::jthread raiser([&] { sameEvent.Raise(); });
        isCalled.wait();
        sameEvent.Remove(*removed);
        removed.reset();
        raiser.join();
        EXPECT_FALSE(wasCalledAfterItsRemoval);
        EXPECT_EQ(event, nullptr);
    });
}

// Two threads raise the event while a third adds listeners that use what it frees once it has removed them,
// and listeners that remove themselves on both of those threads at once.
TEST(EventTest, ListenersThatAThreadRemovesAndFreesAreNotCalledByRaisesOnOthers) {
    constexpr int Rounds = 10000;
    EndsInTime([] {
        // Where other programs share the processor, the rounds get turns now and then, and fewer run.
        constexpr auto Budget = std::chrono::seconds(5);
        Event<int> event;
        std::atomic<bool> isChanging = true;
        std::vector<std::jthread> raisers;
        for (int index = 0; index < 2; ++index) {
            raisers.emplace_back([&] {
                while (isChanging) {
                    event.Raise(1);
                    // On a processor that the threads share, each round waits for the raisers' turn: let it
                    // come at each raise rather than at the end of a slice of time.
                    std::this_thread::yield();
                }
            });
        }
        const auto end = std::chrono::steady_clock::now() + Budget;
        for (int round = 0; round < Rounds && std::chrono::steady_clock::now() < end; ++round) {
            const auto user = std::make_unique<Owner>();
            auto used = std::make_unique<std::atomic<int>>(0);
            const auto remover = std::make_unique<Owner>();
            event.Add(*user, [&count = *used](int step) { count += step; });
            event.Add(*remover, [&event, &remover = *remover](int) { event.Remove(remover); });
            // Once the raisers call it, the removals meet raises in progress.
            while (*used < 2) {
                std::this_thread::yield();
            }
            if (round % 2 == 0) {
                event.Raise(1);
            }
            event.Remove(*user);
            used.reset();
            event.Remove(*remover);
        }
        isChanging = false;
        raisers.clear();
        EXPECT_TRUE(event.IsEmpty());
    });
}

/// Keeps the calling thread, and those that it starts from then on, to the processor that it is on.
void KeepToOneProcessor() {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    CPU_SET(sched_getcpu(), &processors);
    ASSERT_EQ(sched_setaffinity(0, sizeof(processors), &processors), 0);
}

// On one processor, which a busy thread shares as other programs would, a removal waits for a raise that is
// held in a listener while another thread raises in a loop. Once the held raise has ended, the removal goes
// on before any raise that the loop begins: only the one that it had begun may end meanwhile. The loop may
// yet run on in the moment between the removal's return and the note of it, in a round of forty at most
// under the thread sanitizer; where the removal must win the lock from the loop, it loses in one of five.
TEST(EventTest, ARemovalThatNeedWaitNoMoreGoesOnBeforeTheRaisesThatOtherThreadsBegin) {
    EndsInTime([](const Action& step) {
        constexpr int Rounds = 100;
        constexpr std::size_t RoundsHeldUpAtMost = 10;
        KeepToOneProcessor();
        std::atomic<bool> isDone = false;
        const std::jthread busy([&] {
            while (!isDone) {
            }
        });
        const int remover = static_cast<int>(gettid());
        std::vector<int> heldUp;
        for (int round = 0; round < Rounds; ++round) {
            Event<bool> event;
            const Owner holder;
            const Owner removed;
            std::atomic<bool> isHeld = false;
            std::atomic<bool> hasEnded = false;
            std::atomic<bool> hasReturned = false;
            std::atomic<int> endedMeanwhile = 0;
            event.Add(holder, [&](bool holds) {
                if (!holds) {
                    return;
                }
                event.Remove(holder);
                isHeld = true;
                while (!event.IsEmpty() || !IsBlocked(remover)) {
                    std::this_thread::yield();
                }
            });
            event.Add(removed, [](bool) {});

            std::jthread held([&] {
                event.Raise(true);
                hasEnded = true;
            });
            std::jthread looping([&] {
                while (!hasReturned) {
                    event.Raise(false);
                    if (hasEnded && !hasReturned) {
                        ++endedMeanwhile;
                    }
                }
            });
            while (!isHeld) {
                std::this_thread::yield();
            }
            event.Remove(removed);
            hasReturned = true;
            held.join();
            looping.join();
            if (endedMeanwhile > 1) {
                heldUp.push_back(endedMeanwhile);
            }
            step();
        }
        isDone = true;
        EXPECT_LE(heldUp.size(), RoundsHeldUpAtMost)
            << "raises that ended meanwhile: " << fmt::format("{}", fmt::join(heldUp, ", "));
    });
}

}  // namespace
}  // namespace zezavedi::test
