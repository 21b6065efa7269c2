// Firebase analytics and installations, against the phone's stand-ins.
#include <thread>

#include "analytics/DebugPages.h"
#include "analytics/firebase/FirebaseInstallations.h"
#include "analytics/providers/ProviderTest.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/Messages.h"
#include "core/config/CoreConfiguration.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace analytics;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class FirebaseAnalyticsTest : public ProviderTest {
protected:
    /// Gives the calls of the start.
    std::vector<std::string> StartFirebase(std::string_view profile = "{}") {
        // Start closes the running engine first, so one test can start the module several times
        // under different profiles.
        Start({DeclareFirebaseAnalytics()}, profile);
        return Sent();
    }

    // Taking the calls empties the record, so each expectation covers what was sent since the
    // previous one.
    std::vector<std::string> Sent() { return Calls.Take("FirebaseAnalytics"); }
    std::vector<std::string> Problems() { return TakeProblems("FirebaseProvider"); }
};

TEST_F(FirebaseAnalyticsTest, StartsTheSdkAroundTheReplayAndCollectsOnlyWithTheTermsOrInTheUs) {
    const std::vector<std::string> calls = StartFirebase();
    const std::string signUp = R"(SetUserProperty("sign_up_method","Google"))";
    const std::string user = fmt::format(R"(SetUserId("{}"))", Application::Info().DeviceId);
    const std::string timeout = "SetSessionTimeoutDuration(1800000)";
    // The sign-up method, the user id and the timeout are set twice, once before the two replayed
    // properties and once after them. Collection is switched before all else, and the instance id
    // is asked for last.
    EXPECT_THAT(calls, ElementsAre("SetAnalyticsCollectionEnabled(true)", signUp, user, timeout,
                                   HasSubstr("debug_device"), HasSubstr("analytics_sampling"), signUp, user,
                                   timeout, "GetAnalyticsInstanceIdAsync()"));

    // With the terms refused, the country decides: the default profile still collects, Germany
    // does not.
    Consent.TermsAccepted = false;
    EXPECT_EQ(StartFirebase().at(0), "SetAnalyticsCollectionEnabled(true)");
    EXPECT_EQ(StartFirebase(R"({"country": "DE"})").at(0), "SetAnalyticsCollectionEnabled(false)");
}

TEST_F(FirebaseAnalyticsTest, EventNamesAreMendedOrRefused) {
    StartFirebase();
    const auto& failures = Collect<LogException>();
    SendWhatIsNotFor(TargetProviders::Firebase);
    // Forty characters is the longest name that passes whole. With five more it is cut back to
    // these forty, while a space is turned into an underscore.
    const std::string longest(40, 'a');
    for (const std::string& name :
         std::vector<std::string>{"my event", longest + "bcdef", "1st", "ga_test", "session_start"}) {
        Send(name);
    }
    EXPECT_THAT(Sent(), ElementsAre(R"(LogEvent("my_event"))", fmt::format(R"(LogEvent("{}"))", longest)));
    EXPECT_THAT(
        Problems(),
        ElementsAre(
            fmt::format("Event name `{0}bcdef` was too long, will be truncated to {0}..", longest),
            StartsWith("Event name `1st` contains invalid characters or it is too long. Firebase event"),
            StartsWith("Event name `ga_test` is not allowed. Firebase does not allow event names"),
            "Event name `session_start` is reserved. Firebase does not accept events with reserved "
            "event names.."));
    // Three names are refused, yet there are four reports, because the shortened name is reported
    // too although its event goes out.
    EXPECT_EQ(failures.size(), 4U);
}

TEST_F(FirebaseAnalyticsTest, ParametersKeepTheirTypeAndOrderAndThoseThatFailAreLeftOut) {
    StartFirebase();
    // The emoji would be split by a cut at 100, Firebase's limit for a value, so it is dropped
    // whole and the 99 letters remain.
    const std::string start(99, 'x');
    Send("e", {{"a b", 1}, {"_", 1}, {"d", 2.0}, {"google_x", 1}, WithoutValue("none"), {"t", start + "😀"}});
    Send("e", {{"-", 1}});
    // A refused parameter does not take its event along: the second event goes out with an empty
    // list. 2.0 keeps its decimal point, so it stays a floating-point value.
    EXPECT_THAT(Sent(), ElementsAre(fmt::format(R"(LogEvent("e",[["a_b",1],["d",2.0],["t","{}"]]))", start),
                                    R"(LogEvent("e",[]))"));
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("Parameter name `_` for event `e` is not allowed."),
                                        StartsWith("Parameter name `google_x` is not allowed."),
                                        StartsWith("Couldn't convert parameter `none` of event `e`"),
                                        StartsWith("Parameter value `"), StartsWith("Parameter name `-`")));

    // Twenty-five parameters are the most an event may have. One more refuses the whole event
    // instead of dropping the surplus, and the repeated name does not lower the count.
    Send("enough", std::vector<QvParameter>(25, {"p", 1}));
    Send("many", std::vector<QvParameter>(26, {"p", 1}));
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("enough")));
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("Event `many` has too many parameters (26).")));
}

TEST_F(FirebaseAnalyticsTest, UserPropertiesAreCutOrRefused) {
    StartFirebase();
    // The name has 28 characters and is cut to 24 after its spaces became underscores; the value
    // is cut from 40 to 36. Both cuts are reported, but the property is still set.
    Bus().Send(UserProperty{.Name = "a name of over 24 characters", .Value = std::string(40, 'v')});
    Bus().Send(UserProperty{.Name = "user_id"});
    Bus().Send(UserProperty{.Name = "firebase_x"});
    EXPECT_THAT(Sent(), ElementsAre(fmt::format(R"(SetUserProperty("a_name_of_over_24_charac","{}"))",
                                                std::string(36, 'v'))));
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("Property name `a_name"), StartsWith("Property value `v"),
                                        StartsWith("Property name `user_id` is reserved."),
                                        HasSubstr("does not allow user properties starting with")));
}

TEST_F(FirebaseAnalyticsTest, APaymentMakesTwoEvents) {
    StartFirebase();
    PayForInterstitial();
    // Both events end with these parameters. The text also closes the list and the call, so it has
    // to come last in each expected line.
    const std::string common =
        R"(["ad_platform","Max"],["ad_unit_name","unit"],["ad_format","interstitial"],)"
        R"(["ad_source","Net"],["value",0.0015],["currency","EUR"]]))";
    // The 1500 micros appear as 0.0015 in value, divided by a million, and unchanged in
    // valuemicros. The second event names the currency twice, once among its own parameters and
    // once in the common ones.
    EXPECT_THAT(Sent(),
                ElementsAre(R"(LogEvent("ad_impression_revenue",[)" + common,
                            R"(LogEvent("ad_revenue",[["valuemicros",1500],["currency","EUR"],)"
                            R"(["adunitid","unit"],["network","Net"],["type","interstitial"],["count",0],)"
                            R"(["count_type",0],["version","1.0.0"],)" +
                                common));
}

class FirebaseInstallationsTest : public ProviderTest {
protected:
    FirebaseInstallations& StartInstallations(std::string_view profile) {
        Start({DeclareFirebaseInstallations()}, profile);
        return Started<FirebaseInstallations>();
    }
};

TEST_F(FirebaseInstallationsTest, WaitsForTheNetworkAndNeverShowsTheToken) {
    CoreConfiguration core;
    core.TestersMailbox = "qa";
    // The mailbox is needed for the mail at the end of the test, where it becomes the recipient of
    // the link.
    Configure(core);
    StartInstallations(
        R"({"network": "none", "firebase": {"installationId": "id", "installationToken": "hush"}})");
    const auto& keys = Collect<CustomKey>();
    const PageTester page(DeclareFirebaseInstallationsDebugPage());
    // Ten seconds without a network must not lead to a single SDK call; the page shows its failure
    // text meanwhile.
    Advance(10);
    EXPECT_THAT(Calls.To("FirebaseInstallations"), IsEmpty());
    EXPECT_THAT(page.Texts(), ElementsAre("Failed to fetch data. Refresh page to try again."));

    // The phone tells of the network on a thread of its own, and the still screen wakes for it.
    std::thread([] {
        Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    }).join();
    // Zero means that a frame is due at once, so half a second is enough for the fetch below.
    EXPECT_EQ(Engine::SecondsUntilDue(), 0);
    Advance(0.5);
    EXPECT_THAT(Calls.To("FirebaseInstallations"), ElementsAre("GetTokenAsync(true)", "GetIdAsync()"));
    // A single key is reported, the id; the token does not become one.
    ASSERT_EQ(keys.size(), 1U);
    EXPECT_EQ(keys[0].Key + "=" + keys[0].Value, "firebase-installation-id=id");

    // The page was built before the fetch succeeded, so it is refreshed before its texts are
    // checked.
    page.Refresh();
    page.Press("Log Tokens");
    EXPECT_THAT(page.Texts(), AllOf(Contains("id"), Each(Not(HasSubstr("hush")))));
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Firebase Token data for Zezavedi v1.0.0\nId:\nid"));
    page.Press("Email Firebase Info");
    // The body is percent-encoded, with %3a for the colon and %0a for the line break, and ends
    // after the id, without the token.
    EXPECT_THAT(Calls.To("Application"),
                ElementsAre(R"(OpenURL("mailto:qa?subject=Firebase%20info%20for%20Zezavedi%20v1.0.0)"
                            R"(&body=Firebase%20Id%3a%0aid"))"));
}

TEST_F(FirebaseInstallationsTest, GivesTheTokenUpAfterTenAttemptsAndStillFetchesTheId) {
    const FirebaseInstallations& installations =
        StartInstallations(R"({"calls": {"FirebaseInstallations.GetTokenAsync": {"outcome": "fail"}}})");
    // The id is asked for once the token attempts are over, so after four seconds it is still
    // empty. Three more seconds are enough for the tenth attempt and the id.
    Advance(4);
    EXPECT_EQ(installations.Id(), "");
    Advance(3);
    EXPECT_EQ(Calls.Count("FirebaseInstallations", "GetTokenAsync"), 10);
    // After the last failure the token holds this fixed text, not an empty string.
    EXPECT_EQ(installations.Token().Reveal(), "EmptyToken");
    EXPECT_THAT(installations.Id(), StartsWith("installation-"));
}

}  // namespace
}  // namespace zezavedi::test
