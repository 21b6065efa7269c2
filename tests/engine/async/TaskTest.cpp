/*
 * Checks how tasks run, end and report failures when the engine is stepped by hand. Coroutines go
 * on frame by frame on the main thread, work from the thread pool hands its result back there, and
 * timers follow scaled or unscaled time.
 */
#include "engine/async/MainThread.h"
#include "engine/async/ThreadPool.h"
#include "engine/async/Wait.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using TaskTest = EngineTest;
using testing::ElementsAre;

struct Counter : Owner {
    Task<> Count(std::shared_ptr<int> steps) {
        while (true) {
            // The loop has no end of its own, so cancelling or the end of its owner has to stop
            // it. The coroutine holds a copy of the pointer, and a use count of 1 in the tests
            // shows that it was freed.
            ++*steps;
            co_await Wait::NextFrame();
        }
    }
};

Task<int> Doubled(Task<int> source) {
    const int value = co_await source;
    EXPECT_TRUE(MainThread::IsCurrent());
    co_return 2 * value;
}

TEST_F(TaskTest, ARoutineStepsAtOnceThenEveryFrameAndEndsWithItsOwnerOrWhenCancelled) {
    const auto steps = std::make_shared<int>(0);
    auto counter = std::make_unique<Counter>();
    const Task<> owned = counter->Count(steps);
    const Task<> cancelled = counter->Count(steps);
    EXPECT_EQ(*steps, 2);

    cancelled.Cancel();
    RunFrames(3);
    // Both routines counted once when called, which makes 2. After the cancellation one of them
    // goes on for 3 frames: 2 + 3 = 5.
    EXPECT_EQ(*steps, 5);

    counter.reset();
    RunFrames(3);
    EXPECT_EQ(*steps, 5);
    EXPECT_EQ(owned.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(TaskTest, PoolWorkResumesItsWaiterOnTheMainThreadWithItsValueOrFailure) {
    // The work returns 0 on the main thread, so a result of 42 also proves that it ran on another
    // one.
    const Task<int> good = Doubled(ThreadPool::Run([] { return MainThread::IsCurrent() ? 0 : 21; }));
    const Task<int> bad = Doubled(ThreadPool::Run([]() -> int { throw std::range_error("no"); }));
    RunFrames();
    EXPECT_EQ(good.Result(), 42);
    EXPECT_THROW(bad.Result(), std::range_error);
}

TEST_F(TaskTest, AFailureThatNobodyAwaitsIsLoggedOnceAndACancellationNever) {
    const Promise<int> failing;
    const Promise<int> cancelled;
    Doubled(failing.GetTask());
    Doubled(cancelled.GetTask());
    failing.Reject(std::make_exception_ptr(std::runtime_error("lost")));
    cancelled.Cancel();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("lost"));
}

TEST_F(TaskTest, WorkPostedWhileTheQueueDrainsWaitsForTheNextFrame) {
    std::int64_t ranInFrame = 0;
    // The inner work is posted during frame 1 and has to run in frame 2, or work that posts itself
    // again could hold up a frame forever.
    MainThread::Post([&] { MainThread::Post([&] { ranInFrame = Time::FrameNumber(); }); });
    RunFrames(3);
    EXPECT_EQ(ranInFrame, 2);
}

TEST_F(TaskTest, TimersFollowTheirOwnTimeAndTheirToken) {
    // At half speed one scaled second takes two real ones, so the first Advance ends just the
    // unscaled timer.
    Time::SetScale(0.5F);
    const Task<> scaled = Wait::Seconds(1);
    const Task<> unscaled = Wait::UnscaledSeconds(1);
    const Task<> untilExit =
        Wait::Seconds(100, CancellationSource::LinkedTo({Application::ExitToken()}).Token());
    Advance(1);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    Advance(1);
    EXPECT_TRUE(scaled.IsDone());

    TheEngine->Close();
    EXPECT_EQ(untilExit.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskTest, ACoroutineThatStillWaitsIsFreedWithTheEngine) {
    const auto steps = std::make_shared<int>(0);
    Counter counter;
    counter.Count(steps);
    KillAndRelaunch();
    EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
}  // namespace zezavedi::test
