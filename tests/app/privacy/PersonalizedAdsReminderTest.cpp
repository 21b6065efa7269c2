// The reminder as it runs on iOS, with the real queue of pop-ups and the real bans.
#include "ads/Modules.h"
#include "app/tables/Tables.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/engagement/IUserDistractions.h"
#include "contracts/installation/IInstallationInfo.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IPersonalizedAdsReminder.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IosConfiguration.h"
#include "engagement/Modules.h"
#include "engine/runtime/ApplicationState.h"
#include "localization/LocalizationController.h"
#include "privacy/DebugPages.h"
#include "privacy/Modules.h"
#include "privacy/reminder/PersonalizedAdsReminderConfiguration.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::HasSubstr;

// Tracking counts as refused on the device, whatever the test does.
struct DeclinedTracking : PlaceholderAtt {
    AttStatus CurrentAttStatus() const override { return AttStatus::Declined; }
};

// Counts back from the current time, so the installation is seven days old whenever the test runs.
struct WeekOldInstallation : IInstallationInfo {
    LaunchTypes LaunchType() const override { return LaunchTypes::Normal; }
    DateTime FirstInstallationDateTime() const override { return DateTime::UtcNow().AddDays(-7); }
    Version PreviousVersion() const override { return {}; }
    std::string HistoryString() const override { return {}; }
};

class PersonalizedAdsReminderTest : public ModuleTest {
protected:
    PersonalizedAdsReminderTest() {
        // The configurations are loaded once, before the first Start; a test that relaunches calls
        // only Start again.
        LoadConfigurations<CoreConfiguration, IosConfiguration,
                           privacy::PersonalizedAdsReminderConfiguration>();
        Start();
    }

    // Sets up one launch. The platform belongs to the launch, so it has to be set again after each
    // Relaunch, and before the modules start, so that they find iOS from the beginning.
    void Start() {
        PerLaunch<ApplicationState>().Info.Platform = RuntimePlatform::Ios;
        LocalizationController::Load();
        app::RegisterTemplates();
        StartModules({privacy::DeclarePersonalizedAdsReminder(), Given<IAtt>(Tracking),
                      Given<IInstallationInfo>(Installation), Given<IRemoteConfig>(Remote),
                      engagement::DeclareUserDistractionsModule(), ads::DeclareAdVisibilityBanManager()});
    }

    // Gives the queue of pop-ups its chance to show one, then leaves three seconds for it to
    // appear.
    void EndRound() {
        Started<IUserDistractions>().DistractUser();
        Advance(3);
    }

    static bool MayAdsShow() { return Started<IAdVisibilityBanManager>().CanBeShown(AdType::Footer); }

    DeclinedTracking Tracking;
    WeekOldInstallation Installation;
    FakeRemoteConfig Remote;
    Ui User{TheEngine};
};

TEST_F(PersonalizedAdsReminderTest, ItShowsOnceOnItsDayAndHidesTheAdsUntilItsOutroHasEnded) {
    int shows = 0;
    Started<IPersonalizedAdsReminder>().OnPopupShown().Add(Scope, [&shows] { ++shows; });
    // With game time stopped, the pop-up can only appear and leave if its animations run on
    // unscaled time.
    Time::SetScale(0);
    EndRound();
    EXPECT_EQ(shows, 1);

    User.Tap("Exit");
    // Brackets the end of the outro: 1.3 seconds after the tap the ads are still banned, and at
    // 1.7 seconds they are back. A change to the length of the outro has to keep it between the
    // two.
    Advance(1.3);
    EXPECT_FALSE(MayAdsShow());
    Advance(0.4);
    EXPECT_TRUE(MayAdsShow());
    EXPECT_FALSE(Ui::Sees("PersonalizedAdsReminder"));

    // The modules are started anew on the data of the first launch, so only what was stored can
    // keep the pop-up from showing a second time. The indicator stays on, since the tracking is
    // still declined.
    Relaunch();
    Start();
    EndRound();
    EXPECT_FALSE(Ui::Sees("PersonalizedAdsReminder"));
    EXPECT_TRUE(Started<IPersonalizedAdsReminder>().ShouldShowIndicator());
}

TEST_F(PersonalizedAdsReminderTest, ThePageShowsItWithoutCountingAndItsButtonLeadsToTheSettings) {
    const auto& events = Collect<AnalyticsEvent>();
    // Opens the pop-up from the debug page, past the queue, so no round has to end.
    const PageTester page(privacy::DeclarePersonalizedAdsDebugPage());
    page.Press("Show Popup");
    Advance(3);
    User.Tap("GoToSettings");

    // Leaving through this button must lift the ban as well, not just leaving through "Exit".
    EXPECT_TRUE(MayAdsShow());
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].EventId, "qv_monitor_ads_popup");
    page.Refresh();
    // The count stays at 0 although the pop-up was just shown, and 7 is the age of
    // WeekOldInstallation. The line break in each text makes the match exact: without it, "7"
    // would also accept 70.
    EXPECT_THAT(page.Value("Info"), testing::AllOf(HasSubstr("Number of popup times appeared: 0\n"),
                                                   HasSubstr("Number of days elapsed: 7\n")));
}

}  // namespace
}  // namespace zezavedi::test
