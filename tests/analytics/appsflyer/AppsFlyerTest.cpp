/*
 * Checks which calls reach the AppsFlyer SDK when analytics, payment and cross-promotion messages
 * go over the bus, and what the game makes of the SDK's answers. Those answers enter through the
 * receiver component in the scene, whose callbacks the tests call directly with raw text. Outgoing
 * calls are recorded and matched as strings, in order, so an extra call fails a test just as a
 * missing one does. Firebase Analytics is started alongside in most tests, because it supplies the
 * instance id for the login event and is told of the attribution.
 */
#include "analytics/appsflyer/AppsFlyerComponent.h"
#include "analytics/providers/ProviderTest.h"
#include "contracts/analytics/AttributionMessages.h"
#include "engine/scene/Scenes.h"

namespace zezavedi::test {
namespace {

using namespace analytics;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class AppsFlyerTest : public ProviderTest {
protected:
    /// Gives the calls of the start.
    std::vector<std::string> StartAppsFlyer(std::string_view profile = "{}") {
        Start({DeclareAppsFlyerManager(), DeclareFirebaseAnalytics()}, profile);
        return Sent();
    }

    // Taking the calls also removes them, so each check sees only what was sent since the one
    // before.
    std::vector<std::string> Sent() { return Calls.Take("AppsFlyer"); }
    // Dereferences the search result unchecked, so call it only after a start has put the
    // component into the scene.
    static AppsFlyerComponent& Receiver() { return *Scenes::Find<AppsFlyerComponent>(); }
};

TEST_F(AppsFlyerTest, LogsInOnceAsSoonAsALaunchGetsAnInstanceId) {
    const auto login = Contains(StartsWith(R"(sendEvent("af_login",{"app_instance_id":"instance-)"));
    // The first launch gets no instance id, so its complete list of calls holds no login. The
    // second gets one and logs in, and the third must not do so again.
    const std::vector<std::string> calls = StartAppsFlyer(
        R"({"calls": {"FirebaseAnalytics.GetAnalyticsInstanceIdAsync": {"outcome": "fail"}}})");
    EXPECT_THAT(calls,
                ElementsAre(R"(initSDK("***","0000000000"))", "enableTCFDataCollection(true)",
                            HasSubstr(Application::Info().DeviceId), "startSDK()", "setIsDebug(false)"));
    EXPECT_THAT(StartAppsFlyer(), login);
    EXPECT_THAT(StartAppsFlyer(), Not(login));
}

TEST_F(AppsFlyerTest, RefusesNamesAndLeavesOutParametersBeyondTheLimits) {
    Start({DeclareAppsFlyerManager()});
    Sent();
    SendWhatIsNotFor(TargetProviders::AppsFlyer);
    // Both lengths are the longest accepted: the name with 100 characters and the value with 1000
    // pass, and one more character in either is refused.
    const std::string name(100, 'n');
    const std::string value(1000, 'v');
    for (const std::string& refused : std::vector<std::string>{name + "n", "1st", "a-b", ""}) {
        Send(refused);
    }
    // Of the two parameters called a the first wins, without a problem being reported. A name of
    // 51 characters and a value of 1001 are dropped one by one while the event itself still goes
    // out, and an empty value is kept.
    Send(name, {{"a", 1}, {"a", 2}, {std::string(51, 'p'), 1}, {"b", value}, {"c", value + "v"}, {"d", ""}});

    EXPECT_THAT(Sent(),
                ElementsAre(fmt::format(R"(sendEvent("{}",{{"a":"1","b":"{}","d":""}}))", name, value)));
    const auto badName = StartsWith("Event name `");
    EXPECT_THAT(TakeProblems("AppsFlyerManager"),
                ElementsAre(badName, badName, badName, badName, StartsWith("Parameter name `ppp"),
                            StartsWith("Parameter value for parameter `c` is invalid.")));
}

TEST_F(AppsFlyerTest, ReportsRevenueUnlessTheServerForbidsIt) {
    Remote.Values["appsflyer_events"] = R"({"ShouldLogAdRevenue": false})";
    StartAppsFlyer();
    PayForInterstitial();
    EXPECT_THAT(Sent(), IsEmpty());

    // The new record leaves the switch out, which counts as permission, and it takes effect
    // without another launch.
    Remote.Fetch({{"appsflyer_events", "{}"}});
    PayForInterstitial();
    EXPECT_THAT(Sent(), ElementsAre(R"(logAdRevenue("Net","ApplovinMax","EUR",0.0015,{"country":"US",)"
                                    R"("ad_unit":"unit","ad_type":"interstitial","placement":"",)"
                                    R"("ecpm_payload":"encrypt"}))"));
}

TEST_F(AppsFlyerTest, OpensAPromotedGamesLinkOnlyIfItIsAWebOrStorePage) {
    StartAppsFlyer();
    Bus().Send(RecordCrossPromoImpression{.AppID = "game", .Campaign = "c"});
    Bus().Send(CrossPromoStoreEvent{.AppID = "game", .Campaign = "c", .OpenFrom = "menu"});
    RunFrames(2);
    EXPECT_THAT(Sent(), ElementsAre(R"(recordCrossPromoteImpression("game","c",null))",
                                    R"(attributeAndOpenStore("game","c",{"opened_from":"menu"}))"));
    // Only the last link is opened. The scheme is compared without regard to case, and a bare
    // "https" with nothing after it does not pass as a link.
    for (const char* link : {"file:///etc/passwd", "mailto:a@example.com", "https", "HTTPS://example.com"}) {
        Receiver().onOpenStoreLinkGenerated(link);
    }
    // No link in the loop names the market page, so that first call comes from the store event
    // sent earlier.
    EXPECT_THAT(Calls.To("Application"),
                ElementsAre(R"(OpenURL("market://details?id=game"))", R"(OpenURL("HTTPS://example.com"))"));
}

TEST_F(AppsFlyerTest, OnlyAFirstLaunchOfAKnownStatusIsAttributed) {
    StartAppsFlyer();
    // Both lists go on filling as events arrive, so they are held by reference; a copy would stay
    // empty.
    auto& sources = Collect<AttributionEvent>();
    auto& received = Collect<AppsFlyerDataReceivedEvent>();
    // Each case gives the members of the answer, the expected source and campaign, and the
    // parameters logged to Firebase. An organic install gets the campaign "default", an empty
    // af_siteid is left out, and a null media_source gives an empty source and an event without
    // parameters, although campaign and keywords are there.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {R"("af_status":"Organic","af_keywords":"k","iscache":true,"orig_cost":0,"other":{})",
         "Organic/default", R"(,[["media_source","Organic"],["keywords","k"]])"},
        {R"("af_status":"Non-organic","media_source":"m","campaign":"c","adset_id":"a","af_siteid":"")",
         "m/c", R"(,[["media_source","m"],["campaign","c"],["adset","a"]])"},
        {R"("af_status":"Non-organic","media_source":null,"campaign":"c","af_keywords":"k")", "/c", ""}};
    for (const auto& [members, source, parameters] : cases) {
        Calls.Clear();
        Receiver().onConversionDataSuccess(R"({"is_first_launch":true,)" + members + "}");
        ASSERT_EQ(sources.size(), 1U) << members;
        EXPECT_EQ(sources[0].SourceId + "/" + sources[0].Campaign, source);
        EXPECT_THAT(Calls.To("FirebaseAnalytics"),
                    ElementsAre(R"(LogEvent("qv_attribution")" + parameters + ")"));
        sources.clear();
    }

    received.clear();
    // None of the three is attributed: one is not a first launch, one has a status that differs in
    // case from the known "Organic", and one is not JSON. The first two are still passed on as
    // received data, hence the count of 2.
    Receiver().onConversionDataSuccess(R"({"is_first_launch":false,"af_status":"Organic"})");
    Receiver().onConversionDataSuccess(R"({"is_first_launch":true,"af_status":"organic"})");
    Receiver().onConversionDataSuccess("<html>");
    EXPECT_THAT(sources, IsEmpty());
    EXPECT_EQ(received.size(), 2U);
    EXPECT_THAT(Calls.To("Crashlytics"), ElementsAre(HasSubstr("af_status of `organic`")));
    EXPECT_EQ(TakeLog(LogLevel::Error).size(), 2U);
}

TEST_F(AppsFlyerTest, ConversionDataMayBeNestedToAnyDepth) {
    StartAppsFlyer();
    const auto& received = Collect<AppsFlyerDataReceivedEvent>();
    // A parser that calls itself for each level would run out of stack at this depth. The campaign
    // beside the nested value must still be read.
    constexpr std::size_t depth = 100'000;
    Receiver().onConversionDataSuccess(
        fmt::format(R"({{"campaign":"c","other":{}{}}})", std::string(depth, '['), std::string(depth, ']')));
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].ConversionData.campaign, "c");
}

TEST_F(AppsFlyerTest, WithoutAMediationOnlyFirebaseHearsOfAPayment) {
    // The mediation is chosen in its post-init step.
    Mediation.PostInitMethod = {};
    StartAppsFlyer();
    PayForInterstitial();
    EXPECT_THAT(Sent(), IsEmpty());
    // Firebase still gets the payment, with an empty platform name in place of the mediation's.
    EXPECT_THAT(Calls.To("FirebaseAnalytics"), Contains(HasSubstr(R"(["ad_platform",""])")));
}

}  // namespace
}  // namespace zezavedi::test
