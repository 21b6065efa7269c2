// What the profile has happen to the phone reaches the game's services.
#include "app/GameTest.h"
#include "contracts/Services.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "native/device/Native.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

using SystemEventsTest = GameTest;

TEST_F(SystemEventsTest, MemoryWarningsComeAtTheirTimes) {
    // The events are listed out of order on purpose: the one at 2 comes first, and still has to
    // wait for the one at 1.
    LaunchGame(R"({"events": [{"at": 2, "lowMemory": true}, {"at": 1, "memoryUsage": "high"}]})");
    Advance(0.5);
    // The result is dropped: this only empties the log of what the launch itself warned about.
    TakeLog(LogLevel::Warning);

    Advance(1);
    // The clock stands at 0.5 + 1 = 1.5 here, between the two events, and at 2.5 for the second
    // check.
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains("[MEM] Memory usage changed to High"));
    Advance(1);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains("[MEM] Low memory warning received!"));
}

TEST_F(SystemEventsTest, ALostNetworkIsAnnouncedWhenTheGameNextGainsFocus) {
    LaunchGame(R"({"events": [{"at": 1, "network": "none"}]})");
    Advance(2);
    EXPECT_EQ(Application::Reachability(), NetworkReachability::NotReachable);

    // The network is already gone, but the message is expected only after the game has left the
    // foreground and come back.
    TheEngine->EnterBackground();
    TheEngine->EnterForeground();
    constexpr auto Reachability = &OnNetworkReachabilityChanged::Reachability;
    // ElementsAre takes the whole history in order: the state at the start, then the loss, and no
    // repeat of either.
    EXPECT_THAT(Services::Mediator()->TryGetHistoryOf<OnNetworkReachabilityChanged>(),
                ElementsAre(Field(Reachability, NetworkReachability::ReachableViaLocalAreaNetwork),
                            Field(Reachability, NetworkReachability::NotReachable)));
}

TEST_F(SystemEventsTest, TheNotchAndTheSizeInDpTurnWithTheScreen) {
    LaunchGame(
        R"({"events": [{"at": 1, "orientation": "landscapeLeft"}, {"at": 2, "orientation": "portrait"}]})",
        "notch-phone");
    // Both are measured upright, before the turn at 1, to be compared with the width and the left
    // notch afterwards.
    const float heightInDp = Native::ScreenHeightInDp();
    const float notch = DeviceNotchUtility::TopNotchHeight();

    Advance(1.5);
    // At 1.5 the phone lies on its side, so the former height is now the width, and the notch has
    // moved from the top to the left. At 2.5 it is upright again.
    EXPECT_EQ(Native::ScreenWidthInDp(), heightInDp);
    EXPECT_EQ(DeviceNotchUtility::LeftNotchWidth(), notch);
    EXPECT_FALSE(Ui::Sees("Notch"));

    Advance(1);
    EXPECT_EQ(DeviceNotchUtility::TopNotchHeight(), notch);
    EXPECT_TRUE(Ui::Sees("Notch"));
    constexpr auto Orientation = &OnOrientationChanged::Orientation;
    EXPECT_THAT(Services::Mediator()->TryGetHistoryOf<OnOrientationChanged>(),
                ElementsAre(Field(Orientation, ScreenOrientation::LandscapeLeft),
                            Field(Orientation, ScreenOrientation::Portrait)));
}

TEST_F(SystemEventsTest, AMistakeInAnEventStopsTheLaunch) {
    // The faulty event is due only at 60, yet the launch itself must throw, so events are checked
    // when the profile is read. The index in the message counts from zero: events[1] is the
    // second.
    EXPECT_THAT([this] { LaunchGame(R"({"events": [{"at": 1}, {"at": 60, "memoryUsage": "huge"}]})"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("events[1].memoryUsage must be")));
}

}  // namespace
}  // namespace zezavedi::test
