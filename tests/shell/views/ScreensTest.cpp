// Walks every screen of the shell.
#include "shell/ShellTest.h"
#include "support/ScreenCheck.h"

namespace zezavedi::test {
namespace {

using namespace game;

// Heights of the ads that a screen must leave room for; 0 is passed for screens checked without
// one.
constexpr float FooterDp = 50;
constexpr float MrecDp = 250;

/// A device profile and a language.
class EveryScreen : public ShellTest,
                    public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    static void Check(const std::string& root, float adDp) {
        const auto& [device, language] = GetParam();
        // The name keeps the runs apart, for example "phone-en" and "tablet-de".
        CheckScreen(root, adDp, device + "-" + language);
    }
};

TEST_P(EveryScreen, NothingIsClippedOrCoveredAndNoKeyShows) {
    const auto& [device, language] = GetParam();
    StartPhone(fmt::format(R"({{"language": "{}"}})", language), device);
    // The stored Fives match is what makes Body/Fives ask whether to continue, while Body/Block
    // opens the pop-up for a new game.
    StoreMatch(GameModes::MULT_5,
               {.onMenuScreen = true, .score_max = 250, .score_player_one = 135, .score_player_two = 90});
    Launch();
    Advance(2);
    Check("CanvasMenu", FooterDp);
    // Both buttons must stay on one line, however long their labels are in this language.
    EXPECT_EQ(Ui::Find("OpenRules").Bounds.Y, Ui::Find("OpenStatistics").Bounds.Y);

    // Closes each screen again, since the next step taps a button on the one before it.
    const auto visit = [this](const char* button, const char* screen, float adDp) {
        Tap(button);
        Check(screen, adDp);
        Tap("Close");
    };
    visit("OpenRules", "RulesPage", 0);
    visit("OpenStatistics", "StatisticsPage", 0);
    visit("Body/Block", "NewGamePopUp", FooterDp);
    // Left open on purpose, as the legal page and the theme chooser are entered from here.
    Tap("OpenSettings");
    Check("Settings", 0);
    visit("Legal", "LegalPage", 0);
    visit("Theme", "ThemeChooser", 0);
    PressBack();
    Check("QuitQuestion", MrecDp);
    Tap("Cancel");
    Tap("Body/Fives");
    Check("ContinueQuestion", MrecDp);

    Tap("Continue");
    Advance(2);
    Check("CanvasHeaderButtons", FooterDp);
    visit("OpenSettings", "Settings", 0);
    Tap("Leave");
    Check("LeaveQuestion", MrecDp);
    Tap("Continue");
    FinishRound(5, 30);
    Check("RoundResult", MrecDp);
    Tap("Continue");
    // German runs lose so that both results are checked. The first round makes it 160 to 90; then
    // 100 more points win at 260, or 200 for the computer lose at 290, both past 250.
    const bool loses = language == "de";
    FinishRound(loses ? 200 : 0, loses ? 0 : 100);
    Advance(3);
    Check("MatchResult", FooterDp);
}

// Three devices by three languages make nine runs.
INSTANTIATE_TEST_SUITE_P(On, EveryScreen,
                         testing::Combine(testing::Values("phone", "notch-phone", "tablet"),
                                          testing::Values("en", "de", "el")));

}  // namespace
}  // namespace zezavedi::test
