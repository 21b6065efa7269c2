// The analytics providers in the whole game.
#include "app/privacy/LegalPageTest.h"
#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "core/bus/IMediator.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using AnalyticsInTheGameTest = LegalPageTest;

// Two launches in one test: the first follows an event sent before the player answers at the
// Consent scene up to its delivery, the second shows which reports belong to a first launch only.
TEST_F(AnalyticsInTheGameTest, NothingIsReportedBeforeConsentAndWhatCameEarlierIsReplayedAfterIt) {
    HasAcceptedTerms = false;
    LaunchGame(R"({"country": "CA", "appsFlyer": {"conversionData":
        {"af_status": "Non-organic", "media_source": "ads", "campaign": "spring-UACATwhale"}}})");
    ASSERT_TRUE(AdvanceToScene(game::SceneNames::Consent));
    Services::Mediator()->Send(AnalyticsEvent("early", TargetProviders::All));
    Advance(10);
    EXPECT_THAT(Calls.To("FirebaseAnalytics"), IsEmpty());
    // ElementsAre is exact, so AppsFlyer may have been initialised and told to collect TCF data,
    // in that order, but a single further call before the answer fails here.
    EXPECT_THAT(Calls.To("AppsFlyer"), ElementsAre(StartsWith("initSDK"), "enableTCFDataCollection(true)"));

    Press("NonRelevantAds");
    ASSERT_TRUE(AdvanceToScene(game::SceneNames::Menu));
    // Other calls may come in between, as only these must be present. The ua_cat value is the part
    // of the campaign name behind "UACAT": "spring-UACATwhale" gives "whale", while qv_attribution
    // carries the name whole.
    EXPECT_THAT(
        Calls.To("FirebaseAnalytics"),
        IsSupersetOf(
            {R"(LogEvent("early"))", R"(LogEvent("rcid_0"))",
             R"(SetUserProperty("first_install_version","1.0.0"))", R"(SetUserProperty("ua_cat","whale"))",
             R"(LogEvent("qv_attribution",[["media_source","ads"],["campaign","spring-UACATwhale"]]))"}));
    EXPECT_THAT(Calls.To("AppsFlyer"), Contains(R"(sendEvent("early",{}))"));
    EXPECT_THAT(Calls.To("Crashlytics"), Contains(R"(SetCustomKey("qv-launch","FirstLaunch"))"));

    Relaunch();
    ASSERT_TRUE(AdvanceToScene(game::SceneNames::Menu));
    // The first launch did log qv_attribution, so this also relies on Calls holding nothing from
    // before the relaunch.
    EXPECT_THAT(Calls.To("FirebaseAnalytics"), Each(Not(HasSubstr("qv_attribution"))));
    EXPECT_THAT(Calls.To("Crashlytics"), Contains(R"(SetCustomKey("qv-launch","Normal"))"));
}

TEST_F(AnalyticsInTheGameTest, APaidAdReachesEveryProviderOnce) {
    // 500000 micros are 0.5 USD, and the providers below get the amount in different forms: 0.5,
    // 500000 or the text "0.500000". The aggregator list is JSON inside a JSON string, hence the
    // doubled escaping.
    LaunchGame(R"({"mediation": {"banner": {"revenueMicros": 500000, "adapterName": "Net"}},
                   "remoteConfig": {"ad_revenue_params": "{\"EnabledAggregators\": [\"FacebookIap\"]}"}})");
    ReachMenu();
    ASSERT_TRUE(AdvanceUntil([] { return Ui::Sees("BannerAd"); }));
    Advance(2);

    // These are beginnings of calls, so later parameters stay open. The closing quote after each
    // event name matters: without it "ad_revenue" would also match ad_revenue_agg and the count of
    // one would fail.
    const std::string onceToFirebase[] = {
        R"(LogEvent("ad_impression",[["ad_platform","Applovin"],["ad_source","Net"],)"
        R"(["ad_unit_name","test-max-footer"],["ad_format","banner"],["value",0.5],["currency","USD"]]))",
        R"(LogEvent("qv_ads",[["type","banner"],["event","impression"],)",
        R"(LogEvent("ad_impression_revenue",[["ad_platform","Max"],)",
        R"(LogEvent("ad_revenue",[["valuemicros",500000],)",
        R"(LogEvent("ad_revenue_agg",[["valuemicros",500000],["banner",500000],["Net",500000]]))"};
    for (const std::string& call : onceToFirebase) {
        EXPECT_THAT(Calls.To("FirebaseAnalytics"), Contains(StartsWith(call)).Times(1));
    }
    EXPECT_THAT(
        Calls.To("AppsFlyer"),
        Contains(R"(logAdRevenue("Net","ApplovinMax","USD",0.5,{"country":"US","ad_unit":"test-max-footer",)"
                 R"("ad_type":"banner","placement":"","ecpm_payload":"encrypt"}))")
            .Times(1));
    EXPECT_THAT(Calls.To("Facebook"), Contains(StartsWith(R"(LogPurchase("0.500000","USD",)")).Times(1));
}

TEST_F(AnalyticsInTheGameTest, SilentServicesDoNotKeepThePlayerFromTheMenu) {
    LaunchGame(
        R"({"calls": {"FirebaseAnalytics.*": {"outcome": "silent"}, "Facebook.*": {"outcome": "silent"},
        "FirebaseInstallations.*": {"outcome": "silent"}, "AppsFlyer.*": {"outcome": "silent"}}})");
    // None of the four silenced services gives an answer, so a launch step that waited for one
    // without a time limit would use up the 15 allowed here.
    EXPECT_TRUE(AdvanceToScene(game::SceneNames::Menu, 15));
}

}  // namespace
}  // namespace zezavedi::test
