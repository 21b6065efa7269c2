/*
 * Checks the consent module from first launch to later ones: what holds before an answer, what is
 * stored, and when the post-init step lets the game go on. `Install` wipes the phone, stores the
 * given preferences and starts the module, while `Relaunch` followed by `Start` keeps what was
 * stored. Answers arrive as bus messages or through the debug page, and results are read from the
 * provider, the preferences, the analytics history and the recorded `UmpConsent` calls.
 */
#include "contracts/Placeholders.h"
#include "core/util/text/Base64.h"
#include "privacy/DebugPages.h"
#include "privacy/PrivacyTest.h"
#include "privacy/panel/ConsentUiUtility.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ConsentManagerTest = PrivacyTest;

TEST_F(ConsentManagerTest, TheGateWaitsForTheAnswerAndTheNextLaunchRemembersIt) {
    // The four countries cover both defaults, on and off, with both answers, so an answer that
    // merely repeats the default is tested too.
    const struct {
        const char* Country;
        bool IsOnBeforehand;
        bool Accepts;
        const char* Event;
    } cases[] = {{"US", true, true, "qv_targeted_ads:consent"},
                 {"JP", true, false, "qv_targeted_ads:no_consent"},
                 {"BR", false, true, "qv_targeted_ads:consent"},
                 {"CA", false, false, "qv_targeted_ads:no_consent"}};
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Country);
        Install(example.Country);
        Advance(10);
        // Time alone must not open the gate; only the answer does.
        EXPECT_FALSE(IsSettled());
        EXPECT_EQ(Ads().IsConsentGiven(), example.IsOnBeforehand);

        Answer(example.Accepts);
        // A repeated answer must not be reported a second time.
        Answer(example.Accepts);
        Advance(0.2);
        EXPECT_TRUE(IsSettled());
        EXPECT_THAT(Reported(), ElementsAre(example.Event));

        Relaunch();
        Start();
        EXPECT_TRUE(IsSettled() && Consent().AreTermsAccepted());
        EXPECT_EQ(Ads().IsConsentGiven(), example.Accepts);
        // The fallback of -1 tells a stored refusal, 0, from no stored value at all.
        EXPECT_EQ(Preferences::GetInt("targeted_ads", -1), example.Accepts ? 1 : 0);
        EXPECT_EQ(Calls.Count("UmpConsent", "loadAndShowConsentFormIfRequired"), 1);
    }
}

TEST_F(ConsentManagerTest, APlugInThatThrowsKeepsNobodyFromTheGame) {
    for (const char* country : {"US", "BR"}) {
        SCOPED_TRACE(country);
        // The profile makes the form call itself throw. The error is logged during `Install`, yet
        // the gate still waits for the player's answer and then opens.
        Install(country, {}, R"("UmpConsent.loadAndShowConsentFormIfRequired": {"outcome": "throw"})");
        EXPECT_THAT(TakeLog(LogLevel::Error),
                    testing::Contains(testing::HasSubstr("Load and Show consent form native call failed.")));

        Answer(false);
        Advance(0.2);
        EXPECT_TRUE(IsSettled());
    }
}

TEST_F(ConsentManagerTest, OnlyAChangeIsReportedAsGivenButEveryWithdrawalIs) {
    Install("CA");
    std::string heard;
    Ads().OnConsentGiven().Add(Scope, [&heard] { heard += '+'; });
    Ads().OnConsentWithdrawn().Add(Scope, [&heard] { heard += '-'; });

    // Consent is off by default here, so the first call is a change and gives `+`, the second is
    // silent, and each withdrawal gives `-`.
    Ads().GiveConsent();
    Ads().GiveConsent();
    Ads().WithdrawConsent();
    Ads().WithdrawConsent();
    EXPECT_EQ(heard, "+--");
}

TEST_F(ConsentManagerTest, OlderAnswersAreTakenOverAndDamagedOnesAreNoConsent) {
    const std::string yes = Base64::Encode(R"({"ConsentGiven":true})");
    const std::string no = Base64::Encode(R"({"ConsentGiven":false})");
    // Decodes as Base64, but the JSON breaks off inside `true`; the `%%` further down is not even
    // Base64.
    const std::string cut = Base64::Encode(R"({"ConsentGiven":tr)");
    // Each pair holds the preferences before and after the launch. A value that is taken over
    // loses its old key. `ccpa` is tried before `DefaultConsentProvider` and `gdpr`; a damaged
    // value stays where it is and the next key is tried. With nothing readable no `targeted_ads`
    // is written, and one that already exists stops the takeover altogether.
    const std::pair<Preferences::Values, Preferences::Values> cases[] = {
        {{{"terms", "x"}, {"gdpr", 0}}, {{"consent3_terms", 1}, {"targeted_ads", 1}}},
        {{{"ccpa", no}, {"gdpr", 1}}, {{"targeted_ads", 0}, {"gdpr", 1}}},
        {{{"ccpa", yes}, {"DefaultConsentProvider", no}}, {{"targeted_ads", 1}}},
        {{{"ccpa", ""}}, {{"targeted_ads", 0}}},
        {{{"ccpa", cut}, {"DefaultConsentProvider", no}}, {{"ccpa", cut}, {"targeted_ads", 0}}},
        {{{"ccpa", "%%"}, {"DefaultConsentProvider", cut}},
         {{"ccpa", "%%"}, {"DefaultConsentProvider", cut}}},
        {{{"targeted_ads", 0}, {"ccpa", yes}}, {{"targeted_ads", 0}, {"ccpa", yes}}},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(Preferences::ToJson(before));
        Install("CA", before);
        EXPECT_EQ(Preferences::Snapshot(), after);
        EXPECT_EQ(Ads().IsConsentGiven(), Preferences::GetInt("targeted_ads") == 1);
        // Only the first case carries over accepted terms; an older ads answer on its own does not
        // open the gate.
        EXPECT_EQ(IsSettled(), after.contains("consent3_terms"));
    }
}

TEST_F(ConsentManagerTest, AnOlderRefusalHoldsWhereAdsAreOnByDefault) {
    Install("US", {{"ccpa", Base64::Encode(R"({"ConsentGiven":false})")}});

    // Without the stored refusal this country would start with ads consent given, and the form
    // would be requested.
    EXPECT_FALSE(Ads().IsConsentGiven());
    EXPECT_THAT(Calls.To("UmpConsent"), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::Contains("OptOutWithRequestConsentProvider data migrated. Old value: False"));
}

TEST_F(ConsentManagerTest, ThePageAnswersLikeThePanelAndOffersWhatTheCountryHas) {
    Install("BR");
    const PageTester page(privacy::DeclareConsentDebugMenu());
    EXPECT_EQ(page.Value("Current provider"), "OptInWithRequestConsentProvider");
    page.Press("Accept Terms And Targeted Ads");
    // Takes back the ads consent alone; the accepted terms must survive it.
    page.Press("Disable Targeted Ads");
    EXPECT_EQ(page.Value("Terms Accepted"), "True");
    EXPECT_EQ(page.Value("Targeted Ads Enabled"), "False");

    Install("GB");
    // A new tester is made because the second `Install` has started another module.
    PageTester(privacy::DeclareConsentDebugMenu()).Press("Show Consent Form");
    EXPECT_EQ(Calls.Count("UmpConsent", "showPrivacyOptionsForm"), 1);
}

TEST_F(ConsentManagerTest, ThePlaceholdersMissingAdsConsentBreaksNothing) {
    StartModules({DeclarePlaceholderConsent()});

    // Must return quietly although this consent has no ads provider to ask about.
    privacy::ConsentUiUtility::PromptForConsentChange(Started<IConsent>());
    EXPECT_EQ(PageTester(privacy::DeclareConsentDebugMenu()).Value("Current provider"), "");
    EXPECT_FALSE(PageTester(privacy::DeclareUmpConsentDebugPage()).Exists());
}

}  // namespace
}  // namespace zezavedi::test
