/*
 * Runs the Vantor analytics modules on a simulated phone and checks which keys they choose, which
 * events they post and where one session ends and the next begins. The fixture starts the real
 * Vantor modules beside fakes that it holds as members. A test sets up `Config`, `Remote` or
 * `Device`, calls `Launch`, moves the virtual clock or sends messages on the bus, and then
 * compares what `Posted` takes from the log. Because taking empties the log, the order of
 * launches, clock steps and `Posted` calls is part of what is checked.
 */
#include <fmt/format.h>

#include "analytics/DebugPages.h"
#include "analytics/Modules.h"
#include "analytics/vantor/VantorFixtures.h"
#include "analytics/vantor/events/GameEvents.h"
#include "analytics/vantor/module/IVantorAdapter.h"
#include "analytics/vantor/module/Vantor.h"
#include "analytics/vantor/sessions/VantorBusinessLayer.h"
#include "contracts/Placeholders.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/PlaceholderAds.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "contracts/analytics/AttributionMessages.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "contracts/debug/IDebugMenuController.h"
#include "engine/platform/Files.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using corvanta::VantorBusinessLayer;

// The answer comes from a plain member, so a test can change the mediation after the modules have
// started and see the next payment report the new value.
struct FakeAds : PlaceholderAds {
    AdsMediationType MediationType() const override { return Mediation; }
    AdsMediationType Mediation = AdsMediationType::Admob;
};

// The fixed count is where `"level_index":3` in the expected events comes from.
struct ThreeRounds : PlaceholderCustomEventsLib {
    std::int64_t TotalEndGame() const override { return 3; }
};

struct FakeTestDevice : IDebugMenuController {
    void Open() override {}
    void Close() override {}
    bool IsEnabled() const override { return Enabled; }
    bool Enabled = false;
};

// `Keys` stays empty until the module initializes the adapter, so it shows both whether that
// happened and with which pair of keys.
struct FakeAdapter : analytics::IVantorAdapter {
    void Initialize(IMediator&, std::function<float()>, Secret apiKey, Secret hmacKey) override {
        // Joined in this order without a separator: "api" and "Prod" give "apiProd".
        Keys = apiKey.Reveal() + hmacKey.Reveal();
    }
    std::string Keys;
};

/// The phone is offline, so the events are read from the log.
class VantorModulesTest : public ModuleTest {
protected:
    VantorModulesTest() {
        // The four keys differ in spelling, so the joined text tells the pairs apart: "apiProd" is
        // production, "APIStaging" is staging, and a mix such as "apiStaging" would match no case.
        Config.Enabled = true;
        Config.ProdApiKey = Secret("api");
        Config.ProdHMacKey = Secret("Prod");
        Config.StagingApiKey = Secret("API");
        Config.StagingHMacKey = Secret("Staging");
    }

    // `profile` is spliced in before the closing brace of the JSON, so text that is not empty must
    // begin with a comma: `,"advertising":{...}` becomes `{"network":"none","advertising":{...}}`.
    // `adapter` lets a test put its own adapter in place of the general one.
    void Launch(const std::string& profile = "",
                const ModuleDeclaration& adapter = analytics::DeclareVantorGeneralAdapter()) {
        StartPhone(R"({"network":"none")" + profile + "}");
        // Done at each launch, so what a test changes in `Config` counts from its next `Launch`.
        Configure(Config);
        StartModules({adapter, analytics::DeclareVantor(), analytics::DeclareVantorHollinEventBridge(),
                      DeclarePlaceholderVantor(), Given<IAds>(Ads), Given<IRemoteConfig>(Remote),
                      Given<ICustomEventLib>(Rounds), Given<IDebugMenuController>(Device)});
        // Tests read the log right after `Launch`, so the events of the start-up must have been
        // posted by the end of these frames.
        RunFrames(3);
    }

    std::vector<std::string> Posted() { return PostedEvents(TakeLog(LogLevel::Info)); }

    /// Launches, and forgets what that logged.
    void LaunchQuietly() {
        Launch();
        // Later checks match the whole log of a level, so lines left over from the launch would
        // fail them. Errors are not taken here: one logged by the launch still turns up in a later
        // `TakeLog(LogLevel::Error)`.
        TakeLog(LogLevel::Info);
        TakeLog(LogLevel::Warning);
    }

    VantorConfiguration Config;
    FakeAds Ads;
    FakeRemoteConfig Remote;
    ThreeRounds Rounds;
    FakeTestDevice Device;
};

TEST_F(VantorModulesTest, TheAssetTheServerAndTheDeviceChooseTheKeys) {
    using enum VantorEnvironment;
    // `Configured` is what the asset says, `Fetched` what the server says, with null for no answer
    // yet. `Chosen` and `Keys` are checked apart because they can differ: when the server answers
    // `IsProd` false on a phone that is no test device, the environment is Staging but the keys
    // are still "apiProd". On a test device the same answer gives "APIStaging".
    const struct {
        VantorEnvironment Configured;
        const char* Fetched;
        bool IsTestDevice;
        VantorEnvironment Chosen;
        const char* Keys;
    } cases[] = {
        {Production, nullptr, true, Production, "apiProd"},
        {Staging, nullptr, true, Staging, "APIStaging"},
        {Staging, "", true, Production, "apiProd"},
        {Production, R"({"IsProd":false})", false, Staging, "apiProd"},
        {Production, R"({"IsProd":false})", true, Staging, "APIStaging"},
        {Production, R"({"ShouldInitialize":false})", false, Production, ""},
    };
    for (const auto& expected : cases) {
        // `expected` is a reference into the array, so the difference of the pointers is the index
        // of the case, printed when a check fails. A copy would break this.
        SCOPED_TRACE(&expected - cases);
        Config.Environment = expected.Configured;
        Device.Enabled = expected.IsTestDevice;
        // `Remote` outlives the rounds of the loop and keeps what was fetched, so the cases
        // without an answer have to stand before those with one.
        if (expected.Fetched) {
            Remote.Fetch({{"VantorData", expected.Fetched}});
        }
        FakeAdapter adapter;
        Launch("", Given<analytics::IVantorAdapter>(adapter));
        EXPECT_EQ(adapter.Keys, expected.Keys);
        EXPECT_EQ(Started<analytics::Vantor>().IsInitialized(), !adapter.Keys.empty());
        EXPECT_EQ(Started<analytics::Vantor>().Environment(), expected.Chosen);
    }
}

TEST_F(VantorModulesTest, ALateRefusalCountsFromTheNextLaunchAndAMissingKeyAtOnce) {
    Launch();
    // The answer arrives after the start, and the running module stays initialized; the refusal is
    // felt after the relaunch below.
    Remote.Fetch({{"VantorData", R"({"ShouldInitialize":false})"}});
    EXPECT_TRUE(Started<analytics::Vantor>().IsInitialized());
    TheEngine->Close();
    // Takes the fake back to its status from before a fetch, so the second launch is not told of a
    // fresh answer. It has to refuse all the same.
    Remote.CurrentStatus = RemoteConfigStatus::DefaultsSet;
    Launch();
    EXPECT_FALSE(Started<analytics::Vantor>().IsInitialized());

    // An answer without `ShouldInitialize` does not refuse, so it lifts the earlier refusal and
    // leaves the emptied key as the reason why the next launch does not initialize.
    Remote.Fetch({{"VantorData", "{}"}});
    Config.ProdHMacKey = {};
    Launch();
    EXPECT_FALSE(Started<analytics::Vantor>().IsInitialized());
}

TEST_F(VantorModulesTest, ALaunchReportsTheCountryTheExperimentAndTheDevice) {
    // The value is JSON text, so the inner quotes belong to it; the event carries the bare word.
    // No group is given, and the event then says "default".
    Remote.Values = {{"ab_test_name", "\"colours\""}};
    Launch();
    // Three events, in this order. The literals from `client_init` onwards have no commas between
    // them and join into one string.
    EXPECT_THAT(
        Posted(),
        ElementsAre(R"(init {"country":"US","platform":"android"})",
                    R"(client_init_extended {"ab_test":"colours","ab_test_group":"default"})",
                    R"(client_init {"advertising_tracking_enabled":true,"bundle_id":"com.example.zezavedi",)"
                    R"("client_game_version":"1.0.0","client_module_version":"6.5.0.0-engine",)"
                    R"("device_architecture":"arm64-v8a","device_display_height":1920,)"
                    R"("device_display_width":1080,"device_id":"5e1f0c3a-7b42-4d19-9a6e-2c8d41f7b530",)"
                    R"("device_language":"en","device_name":"Simulated Phone","device_nr_cores":8,)"
                    R"("device_ram":4096,"os_version":"Android OS 14 / API-34","platform":"android",)"
                    R"("timezone":"GMT+00:00","vendor_id":"com.example.zezavedi"})"));
    EXPECT_THAT(Calls.To("Autofill"),
                ElementsAre("isAdTrackingEnabled()", "isAdTrackingEnabled()", "getAdvertisingId()"));
}

TEST_F(VantorModulesTest, WithoutAnAdvertisingIdItAsksOnceAndReportsTheRest) {
    // Three ways to have no advertising id: the user limits tracking, the platform calls fail, or
    // they throw.
    for (const char* profile :
         {R"(,"advertising":{"id":"","limitTracking":true})", R"(,"calls":{"Autofill.*":{"outcome":"fail"}})",
          R"(,"calls":{"Autofill.*":{"outcome":"throw"}})"}) {
        SCOPED_TRACE(profile);
        Launch(profile);
        Advance(1);
        // A launch that succeeds also reads the flag twice, so two calls after a further second
        // mean that nothing was tried again.
        EXPECT_EQ(Calls.Count("Autofill", "isAdTrackingEnabled"), 2);
        // The event is still posted, without the member `device_id`; the absence shows up as a
        // warning and does not hold the event back.
        EXPECT_THAT(Posted(),
                    Contains(AllOf(StartsWith(R"(client_init {"advertising_tracking_enabled":false)"),
                                   Not(HasSubstr("device_id")))));
        EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(EndsWith("'DeviceId' is required but wasn't set")));
    }
}

TEST_F(VantorModulesTest, RoundsAdsAndAttributionBecomeEvents) {
    LaunchQuietly();
    const auto pay = [](AdType type) {
        Bus().Send(AdPaid{.AdType = type, .MicroDollars = 12345, .Currency = "USD", .AdapterName = "X"});
    };
    // Engagement time is counted from the last event that reported it. The round starts at 0 and
    // ends 5200 ms later with 5200; the payment comes 40 ms after that and reports 40, not 5240.
    // The attribution and the `rewarded_video` event do not carry the time.
    Bus().Send(RoundStarted{.Mode = "MULT_5"});
    Clock::AdvanceVirtual(5200ms);
    Bus().Send(RoundFinished{.Mode = "MULT_5", .Score = 75});
    Bus().Send(AttributionEvent{.SourceId = "source", .Campaign = "spring"});
    Clock::AdvanceVirtual(40ms);
    pay(AdType::Rewarded);
    EXPECT_THAT(
        Posted(),
        ElementsAre(
            R"(match_start {"game_mode":"MULT_5","level_index":3,"user_engagement_time_ms":0})",
            R"(match {"game_mode":"MULT_5","level_index":3,"score":75,"user_engagement_time_ms":5200})",
            R"(attribution {"campaign":"spring","media_source":"source"})",
            R"(rewarded_video {"network":"X","placement_name":"default","value":12345})",
            R"(ad_revenue {"ad_type":"Rewarded","local_currency":"USD","mediation":"AdMob",)"
            R"("micros_value":12345,"network":"X","user_engagement_time_ms":40})"));

    // A payment posts two events, one for the kind of ad and one for the revenue. The kinds other
    // than Rewarded share the name `interstitial` and differ in `type`: Footer becomes "banner"
    // and Mrec "native".
    Ads.Mediation = AdsMediationType::None;
    for (const auto& [type, name] : {std::pair(AdType::Footer, "banner"), std::pair(AdType::Mrec, "native"),
                                     std::pair(AdType::Interstitial, "interstitial")}) {
        pay(type);
        EXPECT_THAT(
            Posted(),
            ElementsAre(fmt::format(R"(interstitial {{"network":"X","type":"{}","value":12345}})", name),
                        HasSubstr(R"("mediation":"None")")));
    }
}

TEST_F(VantorModulesTest, ValidationWarnsButNeverStopsAnEvent) {
    LaunchQuietly();
    corvanta::AdRevenue event;
    event.UserEngagementTimeMs.Set(1);
    event.MicrosValue.Set(1);
    // Overwriting warns, and the later value wins: the event carries 2.
    event.MicrosValue.Set(2);
    // A refused value counts as not set, so `AdType` is logged twice: as an error here and as a
    // warning when the event is queued.
    event.AdType.Set("");
    // Unlike the null for `Mediation` below, this one logs nothing; the event just goes without
    // `network`.
    event.Network.Set(std::nullopt);
    event.Mediation.Set("Max");
    // The refused null leaves "Max" in place.
    event.Mediation.Set(std::nullopt);
    // Nine digits and one emoji are ten characters but eleven UTF-16 units, as the two escapes in
    // the posted text show. That exceeds the limit of 10, yet the text is sent whole.
    event.LocalCurrency.Set("123456789😀");
    // With 0 the event is not queued, and with 100 it is. The lists below hold one event and one
    // warning for each broken rule, so the call with 0 does not log the rules a second time.
    EXPECT_FALSE(event.MaybeQueue(0));
    EXPECT_TRUE(event.MaybeQueue(100));

    EXPECT_THAT(Posted(), ElementsAre(R"(ad_revenue {"local_currency":"123456789\ud83d\ude00",)"
                                      R"("mediation":"Max","micros_value":2,"user_engagement_time_ms":1})"));
    EXPECT_THAT(
        TakeLog(LogLevel::Error),
        ElementsAre(HasSubstr("'AdType' is required, it cannot be set as empty string. Empty string values"),
                    HasSubstr("'Mediation' is required, it cannot be set as null. 'null' values")));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(EndsWith("'MicrosValue' was already set, overwriting"),
                            EndsWith("'AdType' is required but wasn't set"),
                            EndsWith("'LocalCurrency' is too big, maximum size is 10")));
}

TEST_F(VantorModulesTest, EachStretchInTheForegroundIsReportedAndALongAbsenceEndsTheSession) {
    LaunchQuietly();
    TheEngine->EnterBackground();
    // The file already holds the session event while the game is in the background, so the event
    // does not depend on a later orderly close.
    EXPECT_THAT(Files::Read(Settings.Application.DataFolder / "Vantor.data", LargestTestFileBytes).value(),
                HasSubstr(R"("type":"session")"));
    // A second pause without a resume between must not report the session again, hence one event
    // in all.
    VantorBusinessLayer::Instance().OnPaused(true);
    EXPECT_THAT(Posted(), SizeIs(1));

    // Seconds are rounded with halves going to the even number: 95.5 gives 96 but 94.5 gives 94.
    // The 120 s spent away are not counted.
    for (const auto& [stretch, seconds] :
         {std::pair(95'400ms, 95), std::pair(95'500ms, 96), std::pair(94'500ms, 94)}) {
        // Exactly 120 s away still continues the session: the only event posted is the one for the
        // stretch, with no `init`. One millisecond more, below, starts a new session.
        Clock::AdvanceVirtual(120s);
        TheEngine->EnterForeground();
        Clock::AdvanceVirtual(stretch);
        TheEngine->EnterBackground();
        EXPECT_THAT(Posted(),
                    ElementsAre(fmt::format(R"(session {{"level_index":3,"session_length":{}}})", seconds)));
    }

    Clock::AdvanceVirtual(120'001ms);
    TheEngine->EnterForeground();
    RunFrames(3);
    EXPECT_THAT(Posted(), ElementsAre(StartsWith("init "), StartsWith("client_init ")));
}

TEST_F(VantorModulesTest, OnlyAnotherUserStartsAnotherSession) {
    LaunchQuietly();
    VantorBusinessLayer& layer = VantorBusinessLayer::Instance();
    // The same user again starts no session, but the new delegate does take over: its 7.9 appears
    // below as `level_index` 7, cut and not rounded.
    layer.Setup(VantorKeys, std::make_unique<corvanta::VantorBusinessLayerDelegate>([] { return 7.9F; }, ""),
                Application::Info().DeviceId);
    EXPECT_THAT(Posted(), IsEmpty());
    // The old user's session is closed before the new one opens, so `session` comes ahead of
    // `init`.
    layer.SetUserId("another");
    EXPECT_THAT(Posted(), ElementsAre(R"(session {"level_index":7,"session_length":0})",
                                      R"(init {"platform":"android"})"));
}

TEST_F(VantorModulesTest, AMatchIsTimedOnlyInTheForegroundAndReportedBeforeItsSession) {
    struct Delegate : corvanta::IVantorBusinessLayerDelegate {
        void ReportInitEvent() override {}
        void ReportClientInitEvent() override {}
        void ReportMatchEvent(const Guid&, std::int64_t whole, double seconds) override {
            Reports += fmt::format("match {} {}, ", whole, seconds);
        }
        void ReportSessionEvent(std::int64_t length) override {
            Reports += fmt::format("session {}. ", length);
        }
        std::string Reports;
    };
    auto delegate = std::make_unique<Delegate>();
    // Taken before the pointer is moved into the layer. The move leaves the delegate itself where
    // it is, so the reference stays good while the layer keeps it.
    const std::string& reports = delegate->Reports;
    VantorBusinessLayer& layer = VantorBusinessLayer::Instance();
    // This test does not go through `Launch`, so it has to take the network away itself.
    Application::SetReachability(NetworkReachability::NotReachable);
    layer.SetCurrentMatchId(VantorBusinessLayer::GenerateUniqueId());
    layer.Setup(VantorKeys, std::move(delegate), "user");

    // The first stretch of 2.5 s is reported as 2.5 and, with the half going to the even number,
    // as 2 whole seconds. The 60 s in the background count for nothing. The second stretch of
    // 1.125 s gives 1.12 and 1. Each time the match is reported ahead of its session.
    Clock::AdvanceVirtual(2'500ms);
    TheEngine->EnterBackground();
    Clock::AdvanceVirtual(60s);
    TheEngine->EnterForeground();
    Clock::AdvanceVirtual(1'125ms);
    layer.SetUserId("another");
    EXPECT_EQ(reports, "match 2 2.5, session 2. match 1 1.12, session 1. ");
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("Switching user while a match is running")));
}

TEST_F(VantorModulesTest, ClosingStoresWhatWasInFlightAndWhatComesLast) {
    VantorServer server;
    server.SetCondition(ServerCondition::Slow);
    // `Launch` starts an offline phone, so it has to come before the network is switched on. The
    // endpoints are replaced in between, so that sending begins with the test server already in
    // place.
    LaunchQuietly();
    corvanta::Endpoints::Current() = server.Endpoints();
    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    VantorBusinessLayer::Instance().SetUserId("last");
    TheEngine->Close();
    // Queued after the engine has closed, and still expected in the file.
    corvanta::Client().Queue("late", "{}");

    // `[^}]*` cannot run past the first closing brace, so "last" must belong to the same stored
    // event as the type `init`. The `client_init_extended` event is left from the offline launch.
    EXPECT_THAT(Files::Read(Settings.Application.DataFolder / "Vantor.data", LargestTestFileBytes).value(),
                AllOf(ContainsRegex(R"(last[^}]*\}","type":"init")"), HasSubstr(R"("type":"late")"),
                      HasSubstr(R"("type":"client_init_extended")")));
}

TEST_F(VantorModulesTest, ThePageShowsTheDecisionTheMessagesAndWhetherARestartWouldChangeIt) {
    const auto restart = StartsWith("New configuration detected");
    Launch();
    Bus().Send(RoundStarted{.Mode = "BLOCK"});
    const PageTester running(analytics::DeclareVantorDebugPage());
    EXPECT_EQ(running.Value("Environment"), "Production");
    EXPECT_THAT(running.Value("Vantor Events tracker for this session"),
                AllOf(HasSubstr("MatchStart"), Not(HasSubstr("General"))));
    EXPECT_THAT(running.Texts(), Not(Contains(restart)));

    // The server now chooses staging, but this phone is no test device and would still use the
    // production keys. With one of them emptied the module cannot initialize, although the page
    // shows `ShouldInit: True`.
    Remote.Fetch({{"VantorData", R"({"IsProd":false})"}});
    Config.ProdApiKey = {};
    Launch();
    EXPECT_THAT(PageTester(analytics::DeclareVantorDebugPage()).Texts(),
                AllOf(Contains(restart), Contains("ShouldInit: True\nIs Prod: False"),
                      Contains("Vantor is not initialized"), Not(Contains("Environment"))));
}

}  // namespace
}  // namespace zezavedi::test
