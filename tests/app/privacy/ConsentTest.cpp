/*
 * Plays the first launch through the real game, from the consent scene to the menu and the legal
 * page, for countries with different privacy rules. LaunchToPanel starts each test at the gate.
 * OpenLegalPage waits for the menu, so a test has to satisfy the gate before calling it. The later
 * checks compare what the screen shows with the stored preference and the consent service, partly
 * after a relaunch.
 */
#include "app/privacy/LegalPageTest.h"
#include "contracts/Services.h"
#include "contracts/privacy/IConsent.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Toggle.h"
#include "shell/legal/LegalUi.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ConsentTest : public LegalPageTest {
protected:
    // With the terms not yet accepted, a launch stops at the consent scene.
    ConsentTest() { HasAcceptedTerms = false; }

    void LaunchToPanel(std::string_view country, std::string_view language = "en") {
        LaunchGame(fmt::format(R"({{"country": "{}", "language": "{}"}})", country, language));
        ASSERT_TRUE(AdvanceToScene(game::SceneNames::Consent));
        RunFrames(2);
    }

    // Neither the back key nor fifteen seconds of waiting may leave the scene.
    void ExpectToStayAtTheGate() {
        User.Back();
        Advance(15);
        EXPECT_EQ(Scenes::CurrentName(), game::SceneNames::Consent);
    }

    /// Taps each link of the disclaimer once, in the order of reading.
    void TapLinks() {
        const Label& text = *Scenes::FindObject("Disclaimer")->Get<Label>();
        for (std::size_t at = text.Text().find("<u>"); at != std::string::npos;
             at = text.Text().find("<u>", at + 1)) {
            // Counted from the "<", so it passes the three characters of the tag and lands on the
            // fifth of the link: in "<u>Terms" on the "s".
            constexpr std::size_t IntoTheWord = 7;
            User.Tap(text.Object().ToWorld(text.CaretAt(at + IntoTheWord).Center()));
        }
    }

    static bool AreAdsTargeted() { return Services::Consent()->Ads()->IsConsentGiven(); }
};

TEST_F(ConsentTest, BothViewsLinkToTheTermsAndThePolicyInEveryLanguage) {
    for (const char* language : {"en", "de", "el", "es", "fr", "id", "it", "pt", "tr"}) {
        for (const auto& [country, view] :
             {std::pair("US", "OptOutView/Card"), std::pair("BR", "OptInView/Card")}) {
            SCOPED_TRACE(fmt::format("{} in {}", language, country));
            LaunchToPanel(country, language);
            EXPECT_TRUE(Ui::Sees(view));
            TapLinks();
            EXPECT_THAT(OpenedLinks(),
                        ElementsAre(HasSubstr("zezavedi/terms"), HasSubstr("zezavedi/privacy")));
        }
    }
}

TEST_F(ConsentTest, InAnOptInCountryTheTermsAloneOpenTheGateAndTheSwitchChangesTheAds) {
    LaunchToPanel("CA");
    ExpectToStayAtTheGate();
    Press("NonRelevantAds");
    OpenLegalPage();
    const Toggle& shown = *Scenes::Find<game::LegalUi>()->toggle;
    EXPECT_FALSE(shown.IsOn() || Ui::Sees("ConsentForm"));

    // A null answer means that no question is expected: switching on takes effect at once, while
    // switching off asks first, and "Keep" leaves the switch on.
    const std::pair<const char*, bool> steps[] = {{nullptr, true}, {"Keep", true}, {"Turn off", false}};
    for (const auto& [answer, isOn] : steps) {
        Press("ChangeConsent");
        if (answer != nullptr) {
            Press(answer);
        }
        EXPECT_EQ(shown.IsOn(), isOn);
        EXPECT_EQ(Preferences::GetInt("targeted_ads") == 1, isOn);
    }

    Relaunch();
    // The check runs at each poll, so a panel that flashed up on the way to the menu would fail
    // too.
    EXPECT_TRUE(AdvanceUntil([] {
        EXPECT_FALSE(Ui::Sees("NonRelevantAds"));
        return Scenes::CurrentName() == game::SceneNames::Menu;
    }));
    EXPECT_FALSE(AreAdsTargeted());
}

TEST_F(ConsentTest, InEuropeTheGateAlsoWaitsForTheFormAndTheLegalPageReopensIt) {
    LaunchToPanel("DE");
    // Accepting the terms is not enough here, as the form is still unanswered.
    Press("Play");
    ExpectToStayAtTheGate();
    EXPECT_TRUE(Ui::Sees("CanvasConsent/Waiting")) << "Behind the form the game shows that it waits.";
    Press("Buttons/Do not consent");
    OpenLegalPage();
    // After a refusal the page offers the form again in place of the switch.
    EXPECT_FALSE(AreAdsTargeted() || Ui::Sees("ChangeConsent"));

    Press("ConsentForm");
    Press("Buttons/Consent");
    EXPECT_TRUE(AreAdsTargeted());
    EXPECT_FALSE(Ui::Sees("LoadingScreen"));

    Relaunch();
    EXPECT_TRUE(AdvanceToScene(game::SceneNames::Menu));
    EXPECT_TRUE(AreAdsTargeted());
}

}  // namespace
}  // namespace zezavedi::test
