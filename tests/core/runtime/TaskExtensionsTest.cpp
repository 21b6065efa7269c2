/*
 * Tests waiting on conditions in two forms: once per frame on the main thread, or at a fixed
 * interval away from it. Conditions count their calls, which shows when testing starts and stops.
 * Further tests cover tokens, owners, time limits and engine exit as ways to end a wait, and the
 * reporting of failures from tasks that nobody awaits.
 */
#include <atomic>
#include <limits>

#include "core/runtime/TaskExtensions.h"
#include "engine/async/MainThread.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace std::chrono_literals;
using namespace TaskExtensions;
using testing::ElementsAre;

using TaskExtensionsTest = EngineTest;

TEST_F(TaskExtensionsTest, AFrameWaitTestsOnceAFrameAndItsConditionWinsOverItsToken) {
    const CancellationSource source;
    int tests = 0;
    const Task<> third = WaitUntil([&] { return ++tests == 3; }, source.Token());
    const Task<> never = WaitUntil([] { return false; }, source.Token());
    RunFrames();
    // One test is made in the call itself and one in the frame. The third finds the condition true
    // after the token was cancelled, and the wait still succeeds.
    EXPECT_EQ(tests, 2);

    source.Cancel();
    RunFrames();
    EXPECT_TRUE(IsStatusSuccess(third));
    EXPECT_EQ(never.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskExtensionsTest, AFrameWaitLetsTheEngineSleepUntilWhatChangesItsConditionComes) {
    bool holds = false;
    const Task<> wait = WaitUntil([&] { return holds; });
    RunFrames(2);
    // A pending wait asks for no frames of its own, so nothing is due. The posted action below is
    // what brings the next frame, and with it the next test.
    EXPECT_EQ(Engine::SecondsUntilDue(), std::numeric_limits<double>::infinity());

    MainThread::Post([&] { holds = true; });
    RunFrames();
    EXPECT_TRUE(IsStatusSuccess(wait));
}

TEST_F(TaskExtensionsTest, AFrameWaitEndsWithItsOwner) {
    int tests = 0;
    const Task<> wait = WaitUntil(Scope, [&] { return ++tests > 1; });
    // The only test was the one made in the call; after the renewal the condition is not called
    // again, so it cannot touch what died with its owner.
    Scope.Renew();
    RunFrames();

    EXPECT_EQ(tests, 1);
    EXPECT_EQ(wait.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskExtensionsTest, APollingWaitRunsOffTheMainThreadUntilItsConditionChanges) {
    // Atomic because the condition reads it on another thread.
    std::atomic<bool> busy = true;
    // Would go on past the change of busy if it were tested on the main thread, so success proves
    // that it was not.
    const Task<> wait = WaitWhile([&] { return busy || MainThread::IsCurrent(); }, 25ms, 5s);
    Advance(1);
    EXPECT_FALSE(wait.IsDone());

    busy = false;
    Advance(0.1);
    EXPECT_TRUE(IsStatusSuccess(wait));
}

TEST_F(TaskExtensionsTest, APollingWaitFailsWithWhatItsConditionThrows) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    const Task<> wait = WaitUntil([]() -> bool { throw std::domain_error("gone"); }, 25ms);
    RunFrames(2);

    EXPECT_THROW(wait.Result(), std::domain_error);
}

TEST_F(TaskExtensionsTest, PollingStopsAtTheTimeOutAndAtExit) {
    // Raised on the polling thread and reset here, hence atomic.
    std::atomic<int> tests = 0;
    const auto never = [&] { return ++tests < 0; };
    const Task<> limited = WaitUntil(never, 25ms, 500ms);
    // 0.45 s is within the limit of 500 ms, and the next 0.1 s goes past it.
    Advance(0.45);
    EXPECT_FALSE(limited.IsDone());
    Advance(0.1);
    EXPECT_THROW(limited.Result(), TimeoutException);
    // Still 0 a second later, so polling has really ended and not just the task.
    tests = 0;
    Advance(1);
    EXPECT_EQ(tests, 0);

    const Task<> endless = WaitUntil(never, 25ms);
    Advance(1);
    TheEngine->Close();
    RunFrames(2);
    EXPECT_EQ(endless.Status(), TaskStatus::Cancelled);
}

TEST_F(TaskExtensionsTest, FireAndForgetReportsAFailureOnce) {
    const Promise<> work;
    std::vector<std::string> handled;
    FireAndForget(work.GetTask());
    // The same task is forgotten twice: the first call logs the failure, while this one hands it
    // to the handler and logs nothing. That leaves one log entry.
    FireAndForget(work.GetTask(),
                  [&](const std::exception_ptr& error) { handled.push_back(MessageOf(error)); });
    // An empty task is accepted and reports nothing.
    FireAndForget({});
    work.Reject(std::make_exception_ptr(std::runtime_error("lost")));

    EXPECT_THAT(handled, ElementsAre("lost"));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("lost"));
}

}  // namespace
}  // namespace zezavedi::test
