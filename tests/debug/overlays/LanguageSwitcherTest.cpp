/*
 * Tests the overlay for switching languages, by stepping through the languages and by tapping its
 * button while it moves. Open applies the settings and the current language before it creates the
 * overlay, then opens it and waits for the movement to end.
 */
#include "debug/overlays/TarvexDebugLanguage.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "support/PhoneTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

class LanguageSwitcherTest : public PhoneTest {
protected:
    void Open(LocalizationSettings settings, Language current) {
        LocalizationController::Enable(std::move(settings));
        LocalizationController::ChangeLanguage(current);
        TarvexDebugLanguage::Create();
        RunFrames();
        User.Tap("OpenCloseButton");
        Advance(0.2);
    }

    Ui User{TheEngine};
};

TEST_F(LanguageSwitcherTest, StepsRoundTheLanguagesThatTheSettingsAllow) {
    const struct {
        LocalizationSettings Settings;
        Language From;
        const char* Button;
        const char* Expected;
    } cases[] = {
        {{}, Language::Afrikaans, "PreviousLanguage", "Language: ChineseTraditional"},
        {{.supportAllLanguages = false, .supportedLanguages = {Language::French}},
         Language::French,
         "NextLanguage",
         "Language: English"},
        {{.useOnlyEnglish = true}, Language::English, "NextLanguage", "Language: English"},
    };
    for (const auto& [settings, from, button, expected] : cases) {
        // Each case starts afresh, so no settings or overlay remain from the one before.
        Relaunch();
        Open(settings, from);
        User.Tap(button);
        EXPECT_EQ(Ui::Find("Stepper/Language").Text, expected);
    }
}

TEST_F(LanguageSwitcherTest, ReopeningWhileItClosesLeavesItOpen) {
    Open({}, Language::English);
    User.Tap("OpenCloseButton");
    // The second tap lands while the overlay is still closing and must turn it round, so that it
    // ends up open.
    User.Tap("OpenCloseButton");
    Advance(0.5);
    EXPECT_TRUE(Ui::SeesText("All Languages: True"));
    // From rest, a single tap still closes it.
    User.Tap("OpenCloseButton");
    Advance(0.5);
    EXPECT_FALSE(Ui::SeesText("All Languages: True"));
}

}  // namespace
}  // namespace zezavedi::test
