/*
 * Starts the module that turns engine life-cycle changes into bus messages, then drives the engine
 * and records what arrives. Listeners are added after the modules have started, so messages sent
 * during start-up are not part of the expected results.
 */
#include "core/Modules.h"
#include "core/bus/ApplicationEvents.h"
#include "support/ModuleTest.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::Field;

using EngineEventsTrackerTest = ModuleTest;

TEST_F(EngineEventsTrackerTest, TheLifeCycleBecomesMessagesAndReachabilityIsReadOnGainingFocus) {
    StartModules({DeclareEngineEventsTrackerModule()});
    std::string heard;
    Bus().Listen<OnApplicationFocus>(Scope, [&](const auto& focus) { heard += focus.HasFocus ? 'F' : 'f'; });
    Bus().Listen<OnApplicationPause>(Scope, [&](const auto& pause) { heard += pause.IsPaused ? 'P' : 'p'; });
    Bus().Listen<OnNetworkReachabilityChanged>(Scope, [&] { heard += 'N'; });
    Bus().Listen<OnApplicationQuit>(Scope, [&] { heard += 'Q'; });

    TheEngine->EnterBackground();
    TheEngine->EnterForeground();
    // Sends nothing by itself; the change is noticed when focus returns.
    Application::SetReachability(NetworkReachability::NotReachable);
    TheEngine->EnterBackground();
    TheEngine->EnterForeground();
    TheEngine->Close();

    // Going to the background gives "fP" and coming back "pF". The second return adds "N" after
    // the focus message, and closing gives "fPQ".
    EXPECT_EQ(heard, "fPpFfPpFNfPQ");
}

TEST_F(EngineEventsTrackerTest, ATurnOfTheScreenIsSentOnce) {
    StartModules({DeclareEngineEventsTrackerModule()});
    const auto& turns = Collect<OnOrientationChanged>();
    // Lets a frame pass with the initial orientation, which must not be sent as a turn. The three
    // frames after the change then yield one message, not three.
    RunFrames();
    Screen::Configure({.Orientation = ScreenOrientation::LandscapeLeft});
    RunFrames(3);

    EXPECT_THAT(turns,
                ElementsAre(Field(&OnOrientationChanged::Orientation, ScreenOrientation::LandscapeLeft)));
}

}  // namespace
}  // namespace zezavedi::test
