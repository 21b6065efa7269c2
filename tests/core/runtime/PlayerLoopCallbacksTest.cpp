/*
 * Tests callbacks hooked into the late part of the engine's frame loop, and the preference saver
 * that writes once on request at that point of the frame.
 */
#include "core/runtime/PlayerLoopCallbacks.h"
#include "core/runtime/PlayerPrefsSaver.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

using PlayerLoopCallbacksTest = EngineTest;

TEST_F(PlayerLoopCallbacksTest, ACallbackThatThrowsIsDroppedAndTheOthersGoOn) {
    const Owner failing;
    int ticks = 0;
    auto& callbacks = PlayerLoopCallbacks::Instance();
    callbacks.AddLateTick(failing, [] { throw std::runtime_error("bad"); });
    callbacks.AddLateTick(Scope, [&] { ++ticks; });
    // The same owner adds a second callback, yet two frames give 2 ticks and not 4.
    callbacks.AddLateTick(Scope, [&] { ++ticks; });
    RunFrames(2);
    callbacks.RemoveLateTick(Scope);
    RunFrames();

    EXPECT_EQ(ticks, 2);
    // One entry after two frames shows that the throwing callback was not called again.
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("bad"));
}

TEST_F(PlayerLoopCallbacksTest, AMissingStageIsReported) {
    FrameStep loop = FrameLoop::Current();
    // Removes the stage from a copy of the loop. The changed loop has to be installed before
    // Instance is called, since that is when the missing stage is reported.
    std::erase_if(loop.Steps, [](const FrameStep& stage) { return stage.Tag == FrameStage::PostLateUpdate; });
    FrameLoop::Install({.Steps = {loop}});
    PlayerLoopCallbacks::Instance();

    EXPECT_THAT(TakeLog(LogLevel::Error),
                ElementsAre("Unable to inject PlayerLoopCallbacks into the LateUpdate loop."));
}

TEST_F(PlayerLoopCallbacksTest, ASaveRequestWritesThePreferencesLateInThatFrameAlone) {
    // The request comes before the value is set, yet 1 is saved because writing waits until late
    // in the frame. The 2 is set after that request is spent and is lost with the relaunch.
    PlayerPrefsSaver::Save();
    Preferences::SetInt("level", 1);
    RunFrames();
    Preferences::SetInt("level", 2);
    RunFrames(2);
    KillAndRelaunch();

    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

}  // namespace
}  // namespace zezavedi::test
