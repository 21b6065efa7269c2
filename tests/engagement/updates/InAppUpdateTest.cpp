/*
 * Checks when a store update is offered to the player and how it is then downloaded, installed or
 * given up, with a simulated update manager in place of the store. The schedule of offers is kept
 * in Preferences and outlives a launch, so tests move the virtual clock and launch again to reach
 * a later day. A finished download waits in the queue of IUserDistractions until a round ends, and
 * its installation quits the game. The last test drives MockPlatform alone, from the check to the
 * applied update.
 */
#include <gmock/gmock.h>

#include "contracts/Services.h"
#include "contracts/engagement/IUserDistractions.h"
#include "engagement/DebugPages.h"
#include "engagement/Modules.h"
#include "engagement/updates/InAppUpdateController.h"
#include "engagement/updates/MockPlatform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Application.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr std::string_view Offer = R"({"appUpdate": {"version": 7, "downloadSeconds": 2}})";

class InAppUpdateTest : public ModuleTest {
protected:
    /// Every call but the first is a new launch on the same phone.
    void Launch(std::string_view profile) {
        TheEngine->Close();
        StartPhone(profile);
        StartModules(
            {DeclareUserDistractionsModule(), DeclareInAppUpdateController(), Given<IRemoteConfig>(Remote)});
        // The store answers some frames after the start. Without this wait a test would look
        // before an offer could appear.
        RunFrames(5);
    }

    // Has to come before Launch, which hands the values to the controller. Day 0 is the day on
    // which the version is found, and one entry means one offer.
    void OfferAtOnce() { Remote.Values["InAppUpdatesConfig"] = R"({"DaysToShow": [0]})"; }

    /// Launches on each of these days, counted from now, and tells on which of them the store asks.
    std::vector<int> DaysOfOffers(const std::vector<int>& days, std::string_view profile = Offer) {
        std::vector<int> offers;
        int today = 0;
        for (const int day : days) {
            // exchange returns the previous day and stores the new one, so going from day 2 to day
            // 5 moves the clock by 3 days. The days have to be in rising order.
            Clock::AdvanceVirtual((day - std::exchange(today, day)) * 24h);
            Launch(profile);
            if (Ui::SeesText("Update available")) {
                offers.push_back(day);
            }
        }
        return offers;
    }

    // The key exists while a version is being offered by schedule, so this tells whether the
    // schedule is still kept.
    static bool KnowsAVersion() { return Preferences::HasKey(InAppUpdateController::LastCheckedVersionKey); }
    // Each launch starts another controller, so the reference must not be kept across a Launch.
    static IPlatform& Store() { return *Started<InAppUpdateController>().Platform(); }
    static std::string Queue() { return Services::UserDistractions()->LogOfDistractions(); }

    FakeRemoteConfig Remote;
    Ui User{TheEngine};
};

TEST_F(InAppUpdateTest, AVersionIsOfferedThreeTimesAndALateShowingPushesTheNextOnesBack) {
    // The first offer is due on day 3, as version 8 shows below. Here the game isn't opened until
    // day 5, and the next offers keep 7 days from the last one shown: 12 and 19, not 11 and 18. On
    // day 400 the three offers are used up.
    EXPECT_THAT(DaysOfOffers({0, 2, 5, 11, 12, 18, 19, 400}), ElementsAre(5, 12, 19));
    EXPECT_THAT(Preferences::GetString("InAppUpdates-LastUpdateDetectedDate"),
                MatchesRegex(R"([0-9-]{10}T[0-9:]{8}\.[0-9]{7}Z)"));

    // A new version starts its own schedule, although the offers for version 7 are used up. Day 0
    // is now the day of the last launch above.
    EXPECT_THAT(DaysOfOffers({0, 2, 3}, R"({"appUpdate": {"version": 8}})"), ElementsAre(3));
}

TEST_F(InAppUpdateTest, TheServersListOfDaysReplacesTheDefaultOne) {
    Remote.Values["InAppUpdatesConfig"] = R"({"DaysToShow": [1]})";
    EXPECT_THAT(DaysOfOffers({0, 1, 30}), ElementsAre(1));
}

TEST_F(InAppUpdateTest, TheStoreIsAskedOnceAndOnlyWhenTheServerAllowsIt) {
    Remote.Values["InAppUpdatesConfig"] = R"({"ShouldInitialize": false})";
    Launch("{}");
    EXPECT_THAT(Calls.To("AppUpdateManager"), IsEmpty());
    EXPECT_TRUE(PageTester(DeclareInAppUpdateDebugPage()).Has("InAppUpdates is not initialized."));

    // An empty object leaves ShouldInitialize at its default, which allows the check. The second
    // fetch allows it again and must not ask the store twice.
    for (int fetch = 0; fetch < 2; ++fetch) {
        Remote.Fetch({{"InAppUpdatesConfig", "{}"}});
        RunFrames(3);
    }
    EXPECT_THAT(Calls.To("AppUpdateManager"), ElementsAre("GetAppUpdateInfo()"));
    EXPECT_FALSE(Store().TryCompletePendingUpdate());
}

TEST_F(InAppUpdateTest, AFailedCheckOrAnUnreadableDateResetsTheSchedule) {
    // The first three cases make the check itself fail, and just that one error is logged although
    // the date is unreadable too. The last one leaves the store working, so there the date is the
    // trouble.
    const std::tuple<const char*, const char*> cases[] = {
        {R"("network": "none")", "NetworkUnavailable"},
        {R"("calls": {"AppUpdateManager.*": {"outcome": "fail"}})", "InternalError"},
        {R"("calls": {"AppUpdateManager.*": {"outcome": "throw"}})", "AndroidPlatform"},
        {R"("calls": {})", "is not a time"},
    };
    for (const auto& [trouble, report] : cases) {
        // A normal launch first stores a version and its date; otherwise the empty Preferences at
        // the end would prove nothing.
        Launch(Offer);
        ASSERT_TRUE(KnowsAVersion());
        Preferences::SetString(InAppUpdateController::LastUpdateDetectedDateKey, "yesterday");
        Launch(fmt::format(R"({{"appUpdate": {{"version": 7}}, {}}})", trouble));
        EXPECT_THAT(Preferences::Snapshot(), IsEmpty()) << trouble;
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(report)));
    }
}

TEST_F(InAppUpdateTest, AFinishedDownloadIsInstalledAtARoundsEndAlsoInALaterRun) {
    OfferAtOnce();
    Launch(Offer);
    User.TapText("Update");
    Advance(1);
    EXPECT_EQ(Store().State(), UpdateState::Downloading);
    // The offer sets 2 seconds for the download, so after 1 second half is done. The 1.2 seconds
    // below carry it past the end, and only then is the installation queued.
    EXPECT_NEAR(Store().DownloadProgress(), 0.5, 0.05);
    EXPECT_EQ(Queue(), "");
    Advance(1.2);
    EXPECT_EQ(Queue(), "Priority: 2147483647 Name: TryCompletePendingUpdate\n");

    // The download was finished in the run before. This run has to find it and queue it again, as
    // the queue itself isn't saved.
    Launch(Offer);
    Services::UserDistractions()->DistractUser();
    // The schedule is cleared before the installation screen comes up, since that ends with the
    // game quitting.
    EXPECT_FALSE(KnowsAVersion());
    RunFrames();
    EXPECT_TRUE(Ui::Sees("UpdateInstallation"));
    EXPECT_TRUE(AdvanceUntil(Application::IsQuitRequested));

    Launch(Offer);
    EXPECT_EQ(Store().GetAppUpdateInfo(), "Availability: UpdateNotAvailable \nLatest version: 7");
}

TEST_F(InAppUpdateTest, AnUrgentUpdateTakesTheWholeScreenUntilTheGameQuits) {
    OfferAtOnce();
    // With priority 4 the update is started at once as "Immediate", and no schedule is left even
    // before the player answers.
    Launch(R"({"appUpdate": {"version": 7, "priority": 4}})");
    EXPECT_THAT(Calls.To("AppUpdateManager"),
                ElementsAre("GetAppUpdateInfo()", R"(StartUpdate("Immediate",false))"));
    EXPECT_FALSE(KnowsAVersion());
    User.TapText("Update");
    EXPECT_TRUE(AdvanceUntil(Application::IsQuitRequested));
}

TEST_F(InAppUpdateTest, ADeclinedOrFailedDownloadQueuesNothing) {
    // Two entries for day 0 make a second offer due on the same day, which the launch after the
    // refusal needs.
    Remote.Values["InAppUpdatesConfig"] = R"({"DaysToShow": [0, 0]})";
    Launch(Offer);
    User.TapText("No, thanks");
    RunFrames(2);
    EXPECT_EQ(Store().State(), UpdateState::Cancelled);
    EXPECT_EQ(Queue(), "");

    Launch(
        R"({"appUpdate": {"version": 7}, "calls": {"AppUpdateManager.StartUpdate": {"outcome": "fail"}}})");
    User.TapText("Update");
    EXPECT_TRUE(AdvanceUntil([] { return Store().State() == UpdateState::Failed; }));
    EXPECT_TRUE(Ui::Sees("UpdateFailure"));
    EXPECT_EQ(Queue(), "");

    // The result is true although there is no download to install, so it doesn't mean that the
    // installation worked; that failure shows in the log.
    EXPECT_TRUE(Store().TryCompletePendingUpdate());
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Update failed with error: DownloadNotPresent"));
}

TEST_F(InAppUpdateTest, TheDebugPageLeadsThroughAnUpdate) {
    Launch(Offer);
    const PageTester page(DeclareInAppUpdateDebugPage());
    EXPECT_EQ(page.Value("Last Checked Version"), "7");
    // No offer is due on the first day, so the page itself starts the download. Its button for
    // completing appears once there is something to install.
    EXPECT_FALSE(page.Has("Complete Update"));
    page.Press("Download Update");
    RunFrames(2);
    User.TapText("Update");
    Advance(2.2);
    page.Press("Complete Update");
    EXPECT_EQ(page.Value("Download Progress"), "100.0 %");
    // Completing the update clears the stored date, and the page shows the lack of one as Never.
    EXPECT_EQ(page.Value("Days Since New Ver. Detected"), "Never");
}

TEST_F(InAppUpdateTest, TheMakeBelieveStoreGoesThroughAWholeUpdate) {
    MockPlatform store;
    std::vector<std::string> heard;
    store.OnCheckIfUpdateAvailable.Add(Scope,
                                       [&](bool, int version) { heard.push_back(std::to_string(version)); });
    store.OnUpdateDownloaded.Add(Scope, [&](UpdateState state) { heard.push_back(EnumName(state)); });
    store.OnUpdateApplied.Add(Scope, [&] { heard.emplace_back("Applied"); });

    store.CheckForUpdate();
    Advance(1);
    // Nothing has been offered yet: the check reported version -1, and there is no download to
    // complete.
    EXPECT_FALSE(store.TryCompletePendingUpdate());
    store.GenerateFakeUpdate("available", 4);
    store.CheckForUpdate();
    Advance(1);
    store.HandleAvailableUpdate();
    // Long enough for the pretended download to finish. Completing it earlier would not give the
    // expected order of events.
    Advance(7);
    EXPECT_TRUE(store.TryCompletePendingUpdate());
    EXPECT_THAT(heard, ElementsAre("-1", "4", "Downloaded", "Applied"));
}

}  // namespace
}  // namespace zezavedi::test
