/*
 * Plays the ad consent flow against a simulated plug-in whose outcomes, delays and failures are
 * scripted as JSON. Install begins a launch in a given country, with stored preferences and
 * scripted calls where a test needs them, and Choose answers the form or alert on the screen. The
 * tests then read the gate (IsSettled), the consent held by Ads(), the reported events and the
 * log. Two separate limits of about 7 seconds shape the numbers: one for the consent request, one
 * for opening the privacy form.
 */
#include "privacy/DebugPages.h"
#include "privacy/PrivacyTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// With the terms already accepted, the plug-in's flow begins without a call to Answer.
const Preferences::Values ReturningPlayer{{"consent3_terms", 1}};

class UmpConsentTest : public PrivacyTest {
protected:
    // The first pause gives the form or alert time to appear, the second lets the answer travel
    // back before the test looks.
    void Choose(std::string_view button) {
        Advance(0.2);
        User.TapText(button);
        Advance(0.3);
    }

    /// A player in Germany who has consented, and for whom the privacy form behaves so.
    void InstallWithPrivacyForm(std::string_view behaviour) {
        // The behaviour is passed as an argument, so its JSON braces are not read as format
        // fields.
        Install("DE", ReturningPlayer, fmt::format(R"("UmpConsent.showPrivacyOptionsForm": {})", behaviour));
        Choose("Consent");
    }

    // Both callbacks write to one list, so a test that compares the whole list also notices a
    // callback that ran twice or beside the other.
    void OpenPrivacyForm() {
        Consent().ShowConsentForm([this] { Outcomes.emplace_back("dismissed"); },
                                  [this](const std::string& reason) { Outcomes.push_back(reason); });
    }

    std::vector<std::string> Outcomes;
};

TEST_F(UmpConsentTest, TheFormFollowsTheTermsAndMayBeReadForAsLongAsItTakes) {
    Install("DE");
    Advance(10);
    EXPECT_FALSE(Preferences::HasKey("google_consent_data"));
    // Until the terms are accepted, the plug-in must not even be asked and none of its data may be
    // stored.
    EXPECT_EQ(Calls.Count("UmpConsent", "requestConsentInfoUpdate"), 0);

    Answer(true);
    // Thirty seconds are far beyond the 7 second limit: a form that is being read must not time
    // out.
    Advance(30);
    EXPECT_FALSE(IsSettled());
    EXPECT_EQ(Ads().GetConsentStatus(), ConsentStatus::Required);

    Choose("Consent");
    EXPECT_TRUE(IsSettled() && Ads().IsConsentGiven());
    EXPECT_THAT(Reported(), ElementsAre("qv_targeted_ads:consent", "qv_targeted_ads_settings:consent"));

    TheEngine->Close();
    // The request now stays without an answer, yet the gate is settled with no time advanced, so
    // the stored consent is enough.
    StartPhone(
        R"({"country": "DE", "calls": {"UmpConsent.requestConsentInfoUpdate": {"outcome": "silent"}}})");
    Start();
    EXPECT_TRUE(IsSettled());
    Ads().WithdrawConsent();
    EXPECT_TRUE(Ads().IsConsentGiven());
}

TEST_F(UmpConsentTest, NoFaultOfThePlugInKeepsTheGateClosedOrCountsAsConsent) {
    const struct {
        const char* Calls;
        // The moment at which the gate must open. A request that fails after 1 s opens it at 1 s
        // and a silent one at the 7 s limit, while a form that fails after 9 s opens it at 9 s,
        // because the limit covers the request and not the form. A throwing call opens it at once.
        double Seconds;
        LogLevel Level;
        const char* Line;
    } cases[] = {
        {R"("UmpConsent.requestConsentInfoUpdate": {"outcome": "fail", "reason": "Offline", "delay": 1})", 1,
         LogLevel::Warning, "UmpConsentProvider Failed to request consent info: Offline"},
        {R"("UmpConsent.requestConsentInfoUpdate": {"outcome": "silent"})", 7, LogLevel::Info,
         "[UMP] Consent request timeout."},
        {R"("UmpConsent.loadAndShowConsentFormIfRequired": {"outcome": "fail", "reason": "Gone", "delay": 9})",
         9, LogLevel::Warning, "UmpConsentProvider Failed to show consent form: Gone"},
        {R"("UmpConsent.loadAndShowConsentFormIfRequired": {"outcome": "throw"})", 0, LogLevel::Error,
         "Load and Show consent form native call failed."},
        {R"("UmpConsent.requestConsentInfoUpdate": {"outcome": "throw"})", 0, LogLevel::Error,
         "Request consent info native call failed."},
        {R"("UmpConsent.canRequestAds": {"outcome": "throw"},
            "UmpConsent.requestConsentInfoUpdate": {"outcome": "fail"})",
         0, LogLevel::Error, "Can request ads native call failed."},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Calls);
        Install("FR", ReturningPlayer, example.Calls);
        ASSERT_TRUE(AdvanceUntil([] { return IsSettled(); }));
        EXPECT_NEAR(Time::UnscaledNow(), example.Seconds, 0.3);

        // Passes the 7 s limit in the cases that settled earlier, so a timer left running would
        // show up as a second report.
        Advance(10);
        EXPECT_FALSE(Ads().IsConsentGiven());
        EXPECT_LE(Reported().size(), 1U) << "The flow settles once, maybe before it is listened to.";
        EXPECT_THAT(TakeLog(example.Level), Contains(HasSubstr(example.Line)));
    }
}

TEST_F(UmpConsentTest, AnUpdateThatComesAfterTheTimeOutStillShowsTheForm) {
    Install("FR", ReturningPlayer, R"("UmpConsent.requestConsentInfoUpdate": {"delay": 9})");
    Advance(9);
    EXPECT_TRUE(IsSettled());

    Choose("Consent");
    // The time-out at 7 s settles the flow and reports once; the answer to the form that arrives
    // at 9 s is reported as well.
    EXPECT_EQ(Reported().size(), 2U);
}

TEST_F(UmpConsentTest, ACancelledTimeOutNeverFiresNorStopsAnother) {
    // The consent request fails, once before the privacy form is opened and once after.
    for (const auto& [answerSeconds, formSeconds] : {std::pair(1.0, 2.0), std::pair(2.0, 1.0)}) {
        SCOPED_TRACE(fmt::format("answered at {} s, form at {} s", answerSeconds, formSeconds));
        // Doubled braces come out of the formatting as single JSON braces.
        Install("DE", ReturningPlayer,
                fmt::format(R"("UmpConsent.requestConsentInfoUpdate": {{"delay": {}, "outcome": "fail"}},
                               "UmpConsent.showPrivacyOptionsForm": {{"outcome": "silent"}})",
                            answerSeconds));
        Advance(formSeconds);
        OpenPrivacyForm();
        Advance(6.5);
        EXPECT_FALSE(Ui::Sees("NativeAlert"));

        Advance(1);
        EXPECT_TRUE(Ui::Sees("NativeAlert"));
        EXPECT_THAT(TakeLog(LogLevel::Info), testing::Not(Contains("[UMP] Consent request timeout.")));
        EXPECT_EQ(Reported().size(), 1U) << "The flow settles once.";
    }
}

TEST_F(UmpConsentTest, ThePrivacyFormChangesTheConsentBehindALoadingScreen) {
    InstallWithPrivacyForm("{}");
    OpenPrivacyForm();
    EXPECT_TRUE(Ui::Sees("LoadingScreen"));

    Choose("Do not consent");
    // Waits past the form's 7 s limit, so an alert from a timer that outlived the answer would be
    // seen.
    Advance(10);
    EXPECT_FALSE(Ads().IsConsentGiven() || Ui::Sees("LoadingScreen") || Ui::Sees("NativeAlert"));
    EXPECT_THAT(Outcomes, ElementsAre("dismissed"));
    EXPECT_EQ(Reported().size(), 1U) << "Closing this form raises no event.";
}

TEST_F(UmpConsentTest, APrivacyFormThatFailsIsReported) {
    InstallWithPrivacyForm(R"({"outcome": "fail", "reason": "Busy"})");
    OpenPrivacyForm();
    Advance(0.2);

    EXPECT_TRUE(Ui::SeesText("Could not show consent form: Busy"));
    EXPECT_FALSE(Ui::Sees("LoadingScreen"));
    // The caller receives the bare reason, while the player's alert puts a sentence around it.
    EXPECT_THAT(Outcomes, ElementsAre("Busy"));
}

TEST_F(UmpConsentTest, APrivacyFormThatIsLateFreesTheScreenAndIsStillHeard) {
    InstallWithPrivacyForm(R"({"delay": 10})");
    OpenPrivacyForm();
    // The limit ends at 7 s, 3 s before the form is due. It frees the screen and shows an alert.
    Advance(7.2);
    EXPECT_FALSE(Ui::Sees("LoadingScreen"));
    EXPECT_TRUE(Ui::SeesText("The consent form could not be opened. Please try again later."));

    Choose("OK");
    // With the 0.5 s spent in Choose this reaches 10.7 s, when the late form is up.
    Advance(3);
    Choose("Do not consent");
    // A lone entry shows that the time-out itself called neither callback; the late dismissal did.
    EXPECT_THAT(Outcomes, ElementsAre("dismissed"));
}

TEST_F(UmpConsentTest, ThePageDrivesThePlugInAndShowsItsAnswers) {
    InstallWithPrivacyForm(R"({"outcome": "fail", "reason": "Busy"})");
    const PageTester page(privacy::DeclareUmpConsentDebugPage());
    page.Press("Toggle Test Device");
    EXPECT_EQ(page.Value("TestDeviceEnabled"), "True");
    page.Press("Remove Provider Prefs");
    // Compares the whole store, so a provider key left behind fails the test, as does the loss of
    // the accepted terms.
    EXPECT_EQ(Preferences::Snapshot(), (Preferences::Values{{"consent3_terms", 1}, {"targeted_ads", 0}}));

    // The order matters: privacy options become required once the consent info has been requested,
    // so the same button gives opposite answers before and after. The form call before that
    // request succeeds without an answer from the player.
    const std::pair<const char*, const char*> alerts[] = {
        {"Can Request Ads", "Ads can not be requested."},
        {"Are Privacy Options Required", "Privacy options are not required."},
        {"Load and Show Consent form if required", "LoadAndShowConsentFormIfRequired Succeeded."},
        {"Request Consent Info Update", "RequestConsentInfoUpdate Succeeded."},
        {"Are Privacy Options Required", "Privacy options are required."},
        {"Show Privacy Options Form", "ShowPrivacyOptionsForm failed with error: Busy"},
    };
    for (const auto& [button, alert] : alerts) {
        page.Press(button);
        Advance(0.2);
        EXPECT_TRUE(Ui::SeesText(alert)) << alert;
        // Closes the alert, so the next check can't be met by a text left from this one.
        Choose("OK");
    }
}

TEST_F(UmpConsentTest, OutsideTheConsentCountriesThePlugInAllowsAdsAndShowsNoForm) {
    Install("US", ReturningPlayer);
    const PageTester page(privacy::DeclareUmpConsentDebugPage());
    const std::pair<const char*, const char*> alerts[] = {
        {"Request Consent Info Update", "RequestConsentInfoUpdate Succeeded."},
        {"Show Privacy Options Form", "ShowPrivacyOptionsForm Succeeded."},
        {"Can Request Ads", "Ads can be requested."},
    };
    for (const auto& [button, alert] : alerts) {
        page.Press(button);
        Advance(0.2);
        // The call to show the privacy form reports success here although no form opens.
        EXPECT_FALSE(Ui::Sees("UmpPrivacyOptionsForm"));
        EXPECT_TRUE(Ui::SeesText(alert)) << alert;
        Choose("OK");
    }
}

}  // namespace
}  // namespace zezavedi::test
