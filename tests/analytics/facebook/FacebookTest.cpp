/*
 * Drives the Facebook module with consent changes and bus messages, and compares the SDK calls
 * recorded for it as text, in their order. StartFacebook takes the calls of the start off the
 * record, so a later Sent holds just what the step in between caused. The consent belongs to the
 * fixture and keeps its state when a test starts the module again.
 */
#include "analytics/providers/ProviderTest.h"
#include "core/bus/Messages.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FacebookTest : public ProviderTest {
protected:
    /// Gives the calls of the start.
    std::vector<std::string> StartFacebook(std::string_view profile = "{}") {
        Start({analytics::DeclareFacebookManager()}, profile);
        return Sent();
    }

    std::vector<std::string> Sent() { return Calls.Take("Facebook"); }
};

TEST_F(FacebookTest, TheAdvertiserSwitchesFollowTheAdsConsent) {
    EXPECT_THAT(StartFacebook(), ElementsAre(R"(Init(false,"en_US"))", "SetAutoLogAppEventsEnabled(true)",
                                             "SetAdvertiserTrackingEnabled(false)",
                                             "SetAdvertiserIDCollectionEnabled(false)"));
    Consent.GiveConsent();
    EXPECT_THAT(Sent(),
                ElementsAre("SetAdvertiserTrackingEnabled(true)", "SetAdvertiserIDCollectionEnabled(true)"));

    // The profile says the SDK is already initialized, so the start neither repeats Init nor
    // touches the switches. Withdrawing the consent afterwards still turns both off.
    EXPECT_THAT(StartFacebook(R"({"facebook": {"initialized": true}})"), ElementsAre("ActivateApp()"));
    Consent.WithdrawConsent();
    EXPECT_THAT(Sent(), ElementsAre("SetAdvertiserTrackingEnabled(false)",
                                    "SetAdvertiserIDCollectionEnabled(false)"));
}

TEST_F(FacebookTest, AFailedStartIsReportedAndEventsStillGoOut) {
    // After the failed Init none of the three settings of a normal start follows.
    EXPECT_THAT(StartFacebook(R"({"calls": {"Facebook.Init": {"outcome": "fail"}}})"),
                ElementsAre(HasSubstr("Init")));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Facebook failed to initialize")));
    Consent.GiveConsent();
    Send("as it is");
    // The event is the sole call here: the consent given after the failed start sets no switches.
    // The name keeps its spaces.
    EXPECT_THAT(Sent(), ElementsAre(R"(LogAppEvent("as it is",null,)"
                                    R"({"app_version":"1.0.0","evt_source":"qv_facebook_manager"}))"));
}

TEST_F(FacebookTest, TheFirstValueOfANameWinsEvenOverTheAddedOnes) {
    StartFacebook();
    const auto& failures = Collect<LogException>();
    SendWhatIsNotFor(TargetProviders::Facebook);
    // The second a is dropped and reported, the event's own evt_source of 0.5 stands in place of
    // the added one, and the parameter without a value goes out as conversion_failed.
    Send("e", {{"a", 1}, {"a", 2}, {"evt_source", 0.5}, WithoutValue("none")});
    // More digits than a double holds.
    Bus().Send(LogPurchase{
        .Amount = Decimal(1234567890123456789, 19), .Currency = "USD", .Parameters = {{"app_version", 7}}});
    // A scale of 19 puts all the digits of the amount behind the point, and they arrive complete
    // because the amount is passed as text.
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"(LogAppEvent("e",null,{"a":1,"evt_source":0.5,"none":"conversion_failed","app_version":"1.0.0"}))",
            R"(LogPurchase("0.1234567890123456789","USD",{"app_version":7,"evt_source":"qv_facebook_manager"}))"));
    ASSERT_EQ(failures.size(), 2U);
    EXPECT_EQ(MessageOf(failures[0].Exception), "FacebookProvider: event e already contains a parameter a");
}

}  // namespace
}  // namespace zezavedi::test
