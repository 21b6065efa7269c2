/*
 * Tests handing work to the main thread and to worker threads. Actions append letters to a string,
 * and since queued ones run during frames, the string shows in which frame they ran. Launch must
 * come before work is queued, because the manager gets its load hooks there.
 */
#include <thread>

#include "core/runtime/ThreadManager.h"
#include "engine/async/MainThread.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class ThreadManagerTest : public EngineTest {
protected:
    void Launch() {
        // The hooks have to be added before the engine launches, or the launch would pass them by.
        ThreadManager::AddLoadHooks(*TheEngine);
        TheEngine->Launch();
    }

    IThreadManager& Threads = ThreadManager::Instance();
    std::string Done;
    std::function<void(char)> Note = [this](char letter) { Done += letter; };
};

TEST_F(ThreadManagerTest, CallsFailThenRunAtOnceThenQueueAsTheLaunchGoesOn) {
    EXPECT_THROW(Threads.RunOnMainThread(Action()), std::logic_error);

    // Runs during the launch, when calls are carried out at once. After the launch, "b" waits for
    // the next frame.
    TheEngine->AddLoadHook(LoadPhase::BeforeSceneLoad, [this] { InvokeOnMainThread(Note, 'a'); });
    Launch();
    InvokeOnMainThread(Note, 'b');
    EXPECT_EQ(Done, "a");
    RunFrames();
    EXPECT_EQ(Done, "ab");
}

TEST_F(ThreadManagerTest, FiveActionsRunEachFrameAndOneFailureLosesNoOther) {
    Launch();
    Threads.RunOnMainThread([] { throw std::runtime_error("bad"); });
    // Queued from another thread, and joined so that the eleven letters follow the failing action
    // in a fixed order.
    std::thread([this] {
        for (char letter = 'a'; letter <= 'k'; ++letter) {
            InvokeOnMainThread(Note, letter);
        }
    }).join();
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        Done += '|';
    }

    // The failing action uses one of the five places in the first frame, leaving room for "abcd";
    // then come five letters and the last two.
    EXPECT_EQ(Done, "abcd|efghi|jk|");
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("bad"));
}

TEST_F(ThreadManagerTest, ARoutineTakesOneStepEachFrameUntilItIsStopped) {
    Launch();
    int steps = 0;
    // Returning true keeps the routine going. It is held by a shared pointer because stopping it
    // needs the same pointer again.
    const auto routine = std::make_shared<Routine::element_type>([&] { return ++steps > 0; });
    Threads.RunOnMainThread(routine);
    RunFrames(3);
    EXPECT_EQ(steps, 3);

    Threads.StopRunningOnMainThread(routine);
    RunFrames(5);
    // Stopping is not immediate: one more step is taken, and the remaining frames add none.
    EXPECT_EQ(steps, 4);
}

TEST_F(ThreadManagerTest, ParallelWorkLogsItsFailureAndNeverStartsOnceCancelled) {
    const auto fail = [](const CancellationSource&) -> Task<int> {
        // The message records which kind of thread the work ran on; "pool" is expected below.
        throw std::runtime_error(MainThread::IsCurrent() ? "main" : "pool");
    };
    const Promise<int> answer;
    const CancellationSource cancelled;
    // Cancelled before the work is handed over, so it must not start. If it did, a second "pool"
    // would be in the log.
    cancelled.Cancel();
    const Task<int> failed = Threads.RunOnParallelThread<int>(fail);
    const Task<int> answered =
        Threads.RunOnParallelThread<int>([&](const auto&) { return answer.GetTask(); });
    const Task<> skipped = Threads.RunOnParallelThread(fail, cancelled.Token());
    const Promise<> signal;
    const Task<> valueless = Threads.RunOnParallelThread<void>([&](const auto&) { return signal.GetTask(); });
    answer.Resolve(7);
    RunFrames(2);

    // A failure is logged and the task still succeeds with the default value, so callers cannot
    // tell this 0 from a real one.
    EXPECT_EQ(failed.Result(), 0);
    EXPECT_EQ(answered.Result(), 7);
    EXPECT_EQ(skipped.Status(), TaskStatus::Cancelled);
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("pool"));

    // The task lasts as long as the one returned by the work, not merely until the work function
    // returns.
    EXPECT_FALSE(valueless.IsDone());
    signal.Resolve();
    EXPECT_EQ(valueless.Status(), TaskStatus::Succeeded);
}

}  // namespace
}  // namespace zezavedi::test
