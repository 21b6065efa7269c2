/*
 * Runs the local notifications module through launches, losses of focus and round ends on a
 * simulated phone, and checks what is scheduled, asked and reported. `Launch` starts the phone,
 * writes the configuration and starts the modules; state saved by one run is there for the next,
 * so a test often launches several times and moves the clock in between. `LoseFocus` makes the
 * module lay out its plan of 39 messages, and `RoundEndOfPrompt` plays rounds until the permission
 * prompt appears. The tests then compare the module's own record, the list held by the platform,
 * the native calls and the user properties.
 */
#include <gmock/gmock.h>

#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/engagement/IUserDistractions.h"
#include "contracts/engagement/NotificationsConfiguration.h"
#include "core/bus/ApplicationEvents.h"
#include "core/storage/DataCache.h"
#include "engagement/DebugPages.h"
#include "engagement/Modules.h"
#include "engagement/notifications/LocalNotifications.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/ApplicationState.h"
#include "engine/runtime/Time.h"
#include "localization/LocalizationController.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view Granted = R"({"notifications": {"permission": "granted"}})";

class LocalNotificationsTest : public ModuleTest {
protected:
    LocalNotificationsTest() { LoadConfigurations<NotificationsConfiguration>(); }

    /// Every call but the first is a new launch on the same phone.
    void Launch(std::string_view profile = "{}") {
        StartPhone(profile);
        PerLaunch<ApplicationState>().Info.Platform = Platform;
        // The text goes through `fmt::format`, so doubled braces give single ones and the lone
        // pair takes `IsManual`. The three messages and the icon "bell" are what the tests below
        // count on.
        ReplaceConfigurationFile(TypeOf<NotificationsConfiguration>(), fmt::format(R"({{
            "Enabled": true, "AreNotificationsHandledManually": {}, "ExtraSmallIcons": [{{"Name": "bell"}}],
            "Notifications": [{{"Message": "Yes"}}, {{"Message": "No"}}, {{"Message": "Close"}}]}})",
                                                                                   IsManual));
        LocalizationController::Load();
        StartModules({DeclareUserDistractionsModule(), DeclareLocalNotifications()});
        // Properties of the launch before are dropped. Reading the history then also catches those
        // sent while the modules were starting, before this listener existed.
        Properties.clear();
        Bus().ReadHistoryAndListen<UserProperty>(Scope, [this](const UserProperty& property) {
            Properties.push_back(property.Name + "=" + property.Value);
        });
    }

    /// The preferences reach the disk as they would at any loss of focus.
    static void LoseFocus() {
        Bus().Send(OnApplicationFocus{.HasFocus = false});
        Preferences::Flush();
    }

    /// Which of so many ends of rounds brings the system's prompt, counted from 1; 0 if none does.
    int RoundEndOfPrompt(int roundEnds = 9) {
        int found = 0;
        for (int count = 1; count <= roundEnds && found == 0; ++count) {
            // In manual mode the game reports the round end itself; otherwise the module waits in
            // the distraction queue for its turn. The loop stops at the first prompt and leaves it
            // on the screen, so that the caller can answer it.
            IsManual ? Notifications().TriggerEvent() : Services::UserDistractions()->DistractUser();
            RunFrames(2);
            found = Ui::SeesText("Allow") ? count : 0;
        }
        Preferences::Flush();
        return found;
    }

    int Channels() const { return Calls.Count("NotificationCenter", "RegisterNotificationChannel"); }
    int Sent() const { return Calls.Count("NotificationCenter", "SendNotification"); }
    static LocalNotifications& Notifications() { return Started<LocalNotifications>(); }
    // Asks the platform for its list, which can differ from the module's saved record: custom
    // notifications appear here but not there.
    static NotificationList OnThePhone() {
        return Notifications().Platform().GetFutureScheduledNotifications();
    }

    bool IsManual = false;
    RuntimePlatform Platform = RuntimePlatform::Android;
    std::vector<std::string> Properties;
    Ui User{TheEngine};
};

TEST_F(LocalNotificationsTest, TheFirstLossOfFocusInARunLaysThePlanOutAndItOutlastsTheRun) {
    Launch(Granted);
    LoseFocus();
    LoseFocus();
    // The second loss of focus adds nothing, or there would be 78 calls.
    EXPECT_EQ(Sent(), 39);
    EXPECT_THAT(Notifications().Data().AppOpenedHourCounter,
                ElementsAre(std::pair(DateTime::Now().Hour(), 1)));

    // Focus isn't lost in this run, so the list is what the first run left behind.
    Launch(Granted);
    const NotificationList plan = OnThePhone();
    ASSERT_THAT(plan, SizeIs(39));
    for (std::size_t index = 0; index < plan.size(); ++index) {
        // One message every other day, starting tomorrow: index 0 is day 1, index 1 is day 3 and
        // index 38 is day 77.
        EXPECT_EQ(plan[index].ScheduledTime.Date(),
                  DateTime::Today().AddDays(2.0 * static_cast<double>(index) + 1));
        EXPECT_THAT(plan[index].ScheduledTime.Hour(), AnyOf(13, 19, 20));
        EXPECT_EQ(plan[index].Title, "Zezavedi");
        EXPECT_EQ(plan[index].Body, (std::array{"Yes", "No", "Close"}[index % 3]));
    }
}

TEST_F(LocalNotificationsTest, TheNextPlanGoesOnAfterTheLastMessageShownAndLearnsThePlayersHour) {
    // Each run counts the current hour once. These five and the one after the jump make six, the
    // count from which an hour is preferred. The jump is in whole days, so the hour of day stays
    // the same.
    for (int run = 0; run < 5; ++run) {
        Launch(Granted);
        LoseFocus();
    }
    Clock::AdvanceVirtual(4 * 24h);
    Launch(Granted);
    LoseFocus();
    const NotificationList plan = OnThePhone();
    ASSERT_THAT(plan, SizeIs(39));
    // In four days the messages of day 1 and day 3, "Yes" and "No", have come due, so the new plan
    // begins with the third.
    EXPECT_EQ(plan.front().Body, "Close");
    EXPECT_EQ(plan.front().ScheduledTime.Hour(), DateTime::Now().Hour());
    EXPECT_EQ(plan.back().ScheduledTime.Hour(), DateTime::Now().Hour());
}

TEST_F(LocalNotificationsTest, CustomNotificationsRenewThePlanAndKeepOnlyKnownIcons) {
    Launch(Granted);
    LoseFocus();
    // A second loss of focus would normally send nothing; the custom notifications are what makes
    // it send the plan again. Request 50 is withdrawn before that and must not reach the phone.
    Notifications().ScheduleNotificationIn(TimeSpan(0, 1, 0), {.RequestId = 50, .Text = "Dropped"});
    Notifications().ScheduleNotificationIn(
        TimeSpan(0, 2, 0), {.RequestId = 51, .Text = "Kept", .SmallIcon = "bell", .LargeIcon = "bell"});
    Notifications().ClearCustomScheduledNotificationsWithIds(std::array{50});
    Calls.Clear();
    LoseFocus();

    // The phone holds the 39 of the plan and "Kept", while the record lists the plan alone.
    EXPECT_THAT(OnThePhone(), SizeIs(40));
    EXPECT_THAT(Notifications().Data().ScheduledNotifications, SizeIs(39));
    // "bell" is configured as a small icon only, so as a large icon it gives way to the default
    // one.
    EXPECT_THAT(Calls.To("NotificationCenter"),
                Contains(HasSubstr(R"({"title":"Zezavedi","text":"Kept","smallIcon":"bell",)"
                                   R"("largeIcon":"app_notification_icon_large")")));
}

TEST_F(LocalNotificationsTest, AnOpeningFromANotificationIsCountedOnce) {
    constexpr std::string_view Opened = R"({"notifications": {"permission": "granted", "openDue": true}})";
    Launch(Opened);
    LoseFocus();
    // The phone reports an opening here too, but no earlier run had planned a notification that
    // could have come due.
    EXPECT_THAT(Properties, IsEmpty());

    for (const std::string count : {"1", "2"}) {
        // After 48 hours the message of day 1 is due, so the opening counts. Losing focus twice
        // must not count it again, and the total carries over to the next run. The last launch
        // comes with no time passed, so nothing is due and nothing is sent.
        Clock::AdvanceVirtual(48h);
        Launch(Opened);
        LoseFocus();
        LoseFocus();
        EXPECT_THAT(Properties, ElementsAre("qv_open_app_by_notif=" + count));
    }
    Launch(Opened);
    EXPECT_THAT(Properties, IsEmpty());
}

TEST_F(LocalNotificationsTest, ThePromptComesAtTheSeventhRoundEndAndAllowingCreatesTheChannel) {
    Launch();
    // Round ends add up over launches: four here and three in the next run make seven. Without
    // permission, a loss of focus creates no channel and sends no plan.
    EXPECT_EQ(RoundEndOfPrompt(4), 0);
    LoseFocus();
    EXPECT_EQ(Sent() + Channels(), 0);

    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 3);
    User.TapText("Allow");
    RunFrames(3);
    EXPECT_THAT(Properties, ElementsAre("qv_notif_permission=True"));
    EXPECT_THAT(
        Calls.To("NotificationCenter"),
        Contains(R"(RegisterNotificationChannel("game_channel0","Default Channel","Game notification",3))"));

    // The profile says nothing of a permission; the answer given in the run before still holds and
    // lets the plan through.
    Launch();
    LoseFocus();
    EXPECT_THAT(OnThePhone(), SizeIs(39));
}

TEST_F(LocalNotificationsTest, APromptSwipedAwayComesBackOnAnotherDayButARefusalIsFinal) {
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 7);
    // Closing the prompt is no answer, so no property is sent and the question stays open.
    User.Back();
    RunFrames(3);
    EXPECT_THAT(Properties, IsEmpty());

    Launch();
    // Nine more round ends on the same day bring nothing. A day later the first is enough, since
    // the seven needed were already reached.
    EXPECT_EQ(RoundEndOfPrompt(), 0);
    Clock::AdvanceVirtual(24h);
    EXPECT_EQ(RoundEndOfPrompt(), 1);
    User.TapText("Don't allow");
    RunFrames(3);
    EXPECT_THAT(Properties, ElementsAre("qv_notif_permission=False"));

    // Another day brought the prompt back after it was swiped away, but after a refusal neither a
    // day nor a new launch does.
    Clock::AdvanceVirtual(24h);
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 0);
    LoseFocus();
    EXPECT_EQ(Sent(), 0);
}

TEST_F(LocalNotificationsTest, OnlyManualModeCountsTriggeredEvents) {
    Launch();
    // In automatic mode a triggered event is refused with an error. In manual mode the module puts
    // nothing into the distraction queue, so the triggered events alone lead to the prompt.
    Notifications().TriggerEvent();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("handled automatically")));

    IsManual = true;
    Launch();
    EXPECT_EQ(Services::UserDistractions()->LogOfDistractions(), "");
    EXPECT_EQ(RoundEndOfPrompt(), 7);
}

TEST_F(LocalNotificationsTest, AnOlderPhoneNeverPromptsAndFollowsItsSwitch) {
    // Android asks for notification permission at run time from API level 33, so at 32 there is no
    // prompt and the phone's switch decides. The channel is created either way, but a blocked
    // phone is sent nothing.
    for (const auto& [state, sent] : {std::pair{"notAsked", 39}, {"blocked", 0}}) {
        Launch(fmt::format(R"({{"apiLevel": 32, "notifications": {{"permission": "{}"}}}})", state));
        EXPECT_EQ(RoundEndOfPrompt(), 0);
        LoseFocus();
        EXPECT_EQ(Channels(), 1);
        EXPECT_EQ(Sent(), sent);
    }
}

TEST_F(LocalNotificationsTest, OnIosThePlanStaysInTheGameAndNothingIsAsked) {
    Platform = RuntimePlatform::Ios;
    Launch();
    EXPECT_EQ(RoundEndOfPrompt(), 0);
    LoseFocus();
    // The plan is readable through the platform object although no call went to the Android
    // notification centre.
    EXPECT_EQ(Sent() + Channels(), 0);
    EXPECT_THAT(OnThePhone(), SizeIs(39));
    EXPECT_THAT(Properties, IsEmpty());
}

TEST_F(LocalNotificationsTest, WhatThePlatformThrowsIsReportedAndReachesNobody) {
    // Each row makes one native call throw and names the error it must leave. `ElementsAre` allows
    // exactly one error per run, so the 39 failed sends have to be summed up in a single line.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"granted", "NotificationCenter.RegisterNotificationChannel", "platform failed to initialize"},
        {"granted", "NotificationCenter.CancelAllDisplayedNotifications", "Couldn't remove delivered"},
        {"granted", "NotificationCenter.CancelAllScheduledNotifications", "Couldn't clear scheduled"},
        {"granted", "NotificationCenter.SendNotification", "Failed to schedule, 0 out of 39"},
        {"notAsked", "Permissions.RequestUserPermission", "permission request failed"},
    };
    for (const auto& [permission, call, report] : cases) {
        Launch(fmt::format(
            R"({{"notifications": {{"permission": "{}"}}, "calls": {{"{}": {{"outcome": "throw"}}}}}})",
            permission, call));
        EXPECT_EQ(RoundEndOfPrompt(), 0);
        LoseFocus();
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(report)));
    }
}

TEST_F(LocalNotificationsTest, TheDebugPageListsATestNotificationUntilThePhoneShowsIt) {
    Launch(Granted);
    const PageTester page(DeclareLocalNotificationsDebugMenu());
    EXPECT_EQ(page.Value("Permission status:"), "Allowed");
    // The second added here matches the button's delay, and the format stops at minutes, as on the
    // page.
    const std::string time = DateTime::Now().AddSeconds(1).ToString("dd.MM.yyyy HH:mm");
    page.Press("Test in 1s");
    EXPECT_EQ(page.Value("Next:"), time + "\nTest notification");
    EXPECT_THAT(page.Value("Upcoming:"),
                HasSubstr("Test notification\nDate: " + time + "\nPosition: 1\nPriority: 0\n"));

    // The delay of one second has passed, so the phone shows the notification. Focus was never
    // lost in this test, so no plan stands behind it and the page has nothing left to list.
    Advance(1.2);
    page.Refresh();
    EXPECT_EQ(page.Value("Next:"), "No notifications scheduled");
    EXPECT_TRUE(Ui::SeesText("Test notification"));
}

}  // namespace
}  // namespace zezavedi::test
