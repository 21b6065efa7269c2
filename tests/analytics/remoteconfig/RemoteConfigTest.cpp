/*
 * Launches the remote config module over a scripted phone and follows each fetch from the defaults
 * through the wait for the campaign to the activation or the failure. Launch closes the running
 * engine first, while activated values, preferences and files carry over, so a test can chain
 * launches. LaunchAndFetch also lets the wait run out and records the status at each announcement.
 * The override file links two launches: the server's cache duration is written there and read as
 * the age up to which fetched values are kept.
 */
#include <gmock/gmock.h>

#include "analytics/DebugPages.h"
#include "analytics/Modules.h"
#include "analytics/remoteconfig/AppsflyerRemoteConfigMediator.h"
#include "analytics/remoteconfig/RemoteConfig.h"
#include "contracts/Placeholders.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/AttributionMessages.h"
#include "contracts/remoteconfig/RemoteConfigConfiguration.h"
#include "debug/Modules.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using analytics::RemoteConfig;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double HourSeconds = 3600;

class RemoteConfigTest : public ModuleTest {
protected:
    RemoteConfigTest() {
        RemoteConfigConfiguration configuration;
        configuration.Enabled = true;
        configuration.Defaults = {{"colour", "green"}, {"count", "12"}};
        Configure(configuration);
    }

    /// Returns with the fetch still waiting for the conversion data, unless an earlier launch had it.
    RemoteConfig& Launch(std::string_view profile = "{}") {
        // The engine has to be closed before the phone is set up anew with the next profile.
        TheEngine->Close();
        StartPhone(profile);
        StartModules({analytics::DeclareAppsflyerRemoteConfigMediator(), analytics::DeclareFirebaseCore(),
                      analytics::DeclareRemoteConfig(), DeclarePlaceholderAtt(), DeclareTestDevice()});
        RunFrames(10);
        return Started<RemoteConfig>();
    }

    RemoteConfig& LaunchAndFetch(std::string_view profile = "{}") {
        RemoteConfig& config = Launch(profile);
        // Added before the clock advances, so that the announcement is not missed. The status is
        // read at the moment of the announcement, not at the end of the test.
        config.OnConfigFetched().Add(Scope, [this, &config] { Announced.push_back(config.Status()); });
        // Eight seconds outlast the seven that the fetch waits for a campaign, so no campaign has
        // to be sent.
        Advance(8);
        return config;
    }

    static void SendCampaign(std::string campaign) {
        Bus().Send(AppsFlyerDataReceivedEvent{.ConversionData = {.campaign = std::move(campaign)}});
    }

    static std::filesystem::path OverrideFile() {
        return Application::Info().DataFolder / "cacheoverride.txt";
    }

    std::vector<RemoteConfigStatus> Announced;
};

TEST_F(RemoteConfigTest, ServesTheDefaultsUntilTheServersValuesAreActivated) {
    RemoteConfig& config = Launch(R"({"remoteConfig": {"colour": "red", "flag": "true"}})");
    EXPECT_EQ(config.Status(), RemoteConfigStatus::DefaultsSet);
    // The server already has red, but until the activation the default is served.
    EXPECT_EQ(config.GetString("colour"), "green");

    // The name carries no category, yet its arrival is enough to end the wait.
    SendCampaign("any");
    RunFrames(10);
    EXPECT_EQ(config.Status(), RemoteConfigStatus::Fetched);
    EXPECT_EQ(config.GetString("colour"), "red");
    EXPECT_TRUE(config.GetBoolean("flag"));
    // The server sends no count, so the default text is converted. A text that is no number, such
    // as red, gives 0.
    EXPECT_EQ(config.GetLong("count"), 12);
    EXPECT_EQ(config.GetDouble("colour"), 0);
    EXPECT_THAT(config.Keys(), ElementsAre("colour", "count", "flag"));
}

TEST_F(RemoteConfigTest, AFailedFetchIsAnnouncedOnceAndLeavesTheLastValuesInForce) {
    // Puts red in force; the launches below must keep it when their own fetch or activation fails.
    LaunchAndFetch(R"({"remoteConfig": {"colour": "red"}})");
    const std::pair<const char*, RemoteConfigStatus> cases[] = {
        {R"("network": "none")", RemoteConfigStatus::FetchingError},
        {R"("calls": {"RemoteConfig.FetchAsync": {"outcome": "throw"}})", RemoteConfigStatus::FetchingError},
        {R"("calls": {"RemoteConfig.ActivateAsync": {"outcome": "fail"}})",
         RemoteConfigStatus::ActivationError},
    };
    for (const auto& [trouble, status] : cases) {
        SCOPED_TRACE(trouble);
        Announced.clear();
        // A debug build keeps no cache. Otherwise the values fetched a moment ago would still be
        // fresh and the server would not be asked, so the trouble would not show.
        const RemoteConfig& config = LaunchAndFetch(
            fmt::format(R"({{"debugBuild": true, "remoteConfig": {{"colour": "blue"}}, {}}})", trouble));
        EXPECT_THAT(Announced, ElementsAre(status));
        EXPECT_EQ(config.GetString("colour"), "red");
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Handled Exception: ")));
    }
}

TEST_F(RemoteConfigTest, TheServerIsAskedAgainOnlyWhenTheCacheHasAged) {
    // The offset counts from the start of the clock, not from the previous launch, so both calls
    // measure the age of red. The launch at 7.9 hours is served from the cache and does not renew
    // it; 8.1 hours is past the default of 8.
    const auto colourAfter = [this](double hours) {
        return LaunchAndFetch(
                   fmt::format(R"({{"remoteConfig": {{"colour": "blue"}}, "clockOffsetSeconds": {}}})",
                               static_cast<int>(hours * HourSeconds)))
            .GetString("colour");
    };
    LaunchAndFetch(R"({"remoteConfig": {"colour": "red"}})");
    EXPECT_EQ(colourAfter(7.9), "red");
    EXPECT_EQ(colourAfter(8.1), "blue");
}

TEST_F(RemoteConfigTest, TheServerSetsTheCacheDurationOfTheNextLaunch) {
    const RemoteConfig& first =
        LaunchAndFetch(R"({"remoteConfig": {"RemoteConfigRcData": "{\"ProductionConfigCacheHours\":-3}"}})");
    // Negative hours are raised to 0 before they are stored.
    EXPECT_EQ(Files::Read(OverrideFile(), LargestTestFileBytes), "0");
    EXPECT_EQ(first.ConfigCache(), TimeSpan());

    const RemoteConfig& second = LaunchAndFetch();
    // The server no longer sends a duration, so the override of the launch before is removed.
    EXPECT_FALSE(std::filesystem::exists(OverrideFile()));
    // A text that is no number falls back to 8 hours, and the largest value is capped at 876,000
    // hours, which is 100 years of 365 days. The file is read at each call, so one launch serves
    // for all cases.
    const std::pair<const char*, double> hoursByText[] = {{"12", 12}, {"soon", 8}, {"2147483647", 876'000}};
    for (const auto& [text, hours] : hoursByText) {
        Files::WriteDurably(OverrideFile(), text);
        EXPECT_EQ(second.ConfigCache().TotalHours(), hours) << text;
    }
    // A debug build has no cache even though the loop has left an override behind.
    EXPECT_EQ(Launch(R"({"debugBuild": true})").ConfigCache(), TimeSpan());
}

TEST_F(RemoteConfigTest, AnOverrideFileThatCannotBeDeletedDoesNotHoldBackTheAnnouncement) {
    // A directory with something in it cannot be removed like a file, so the deletion fails.
    std::filesystem::create_directories(OverrideFile() / "in-the-way");
    LaunchAndFetch();
    EXPECT_THAT(Announced, ElementsAre(RemoteConfigStatus::Fetched));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("cacheoverride.txt")));
}

TEST_F(RemoteConfigTest, TheFetchWaitsSevenSecondsForTheCampaignWhichIsReportedOncePerInstallation) {
    const RemoteConfig& config = Launch();
    const auto& properties = Collect<UserProperty>();
    // At 6.5 seconds the fetch still waits; another 0.6 makes 7.1 and passes the limit of 7.
    Advance(6.5);
    EXPECT_EQ(config.Status(), RemoteConfigStatus::DefaultsSet);
    // A still screen wakes when the time is up.
    EXPECT_LE(Engine::SecondsUntilDue(), 0.6);
    Advance(0.6);
    EXPECT_EQ(config.Status(), RemoteConfigStatus::Fetched);

    // A campaign that comes after the wait is still reported, but the second one is not.
    SendCampaign("Summer-UACATpuzzle");
    SendCampaign("UACATother");
    ASSERT_EQ(properties.size(), 1U);
    EXPECT_EQ(properties[0].Name + "=" + properties[0].Value, "ua_cat=puzzle");

    // The campaign is known from the launch before, so the fetch is done within the few frames of
    // Launch.
    EXPECT_EQ(Launch().Status(), RemoteConfigStatus::Fetched);
}

TEST_F(RemoteConfigTest, ACategoryLeftByAnEarlierLaunchIsReportedWithoutWaiting) {
    Preferences::SetString("appsflyer-rc-campaign", "cards");
    EXPECT_EQ(Launch().Status(), RemoteConfigStatus::Fetched);
    // The property was sent during the launch, before the test could collect it, so it is looked
    // up in the history.
    EXPECT_THAT(Bus().TryGetHistoryOf<UserProperty>(),
                testing::Contains(testing::Field(&UserProperty::Value, "cards")));
    // The stored category is removed once it is reported, so the next launch does not report it
    // again.
    EXPECT_FALSE(Preferences::HasKey("appsflyer-rc-campaign"));
}

TEST_F(RemoteConfigTest, ThePageListsEachValueWithItsSourceAndFollowsTheFetch) {
    Launch(R"({"remoteConfig": {"colour": "[1]"}})");
    // Opened while the fetch still waits, so the same page has to change from the default to the
    // server's value.
    const PageTester page(analytics::DeclareRemoteConfigDebugPage());
    EXPECT_EQ(page.Value("Config Info"), "Not yet ready.");
    EXPECT_TRUE(page.Has("Source: Default\n\ngreen"));

    Advance(8);
    page.Press("colour");
    EXPECT_THAT(page.Value("Config Info"), HasSubstr("LastFetchStatus: Success"));
    // A value that is JSON is shown indented, over several lines.
    EXPECT_TRUE(page.Has("Source: Remote\n\n[\n  1\n]"));
    EXPECT_FALSE(page.Has("Source: Default\n\ngreen"));
    // Pressing colour opens that entry alone: its button is active, the one of the next entry is
    // not.
    EXPECT_TRUE(page.Find<Button>("Copy").IsActive());
    EXPECT_FALSE(page.Find<Button>("Copy", 1).IsActive());
}

TEST(ExtractedCampaignTest, TakesTheCategoryFromTheFirstMarkedPieceOfTheName) {
    // The category is what follows the mark within its piece, and nothing after the mark gives an
    // empty category, not DEFAULT. The first marked piece wins. In puzzleUACAT the mark does not
    // begin the piece, so it does not count.
    const std::pair<const char*, const char*> cases[] = {{"Summer-UACATpuzzle-final", "puzzle"},
                                                         {"UACAT.test", ""},
                                                         {"retarget UACATcards UACATdice", "cards"},
                                                         {"puzzleUACAT", "DEFAULT"},
                                                         {"", "DEFAULT"}};
    for (const auto& [campaign, category] : cases) {
        EXPECT_EQ(analytics::ExtractedCampaign({.campaign = campaign, .af_status = "Non-organic"}), category);
        // An organic installation is reported as such whatever its campaign is called, even with a
        // marked name.
        EXPECT_EQ(analytics::ExtractedCampaign({.campaign = campaign, .af_status = "Organic"}), "ORGANIC");
    }
}

}  // namespace
}  // namespace zezavedi::test
