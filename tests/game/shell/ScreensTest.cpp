// Walks every screen of the shell. With ZEZAVEDI_SCREENSHOTS set to a folder, it leaves a picture of each
// there.
#include <cstdlib>

#include "engine/graphics/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/ShellTest.h"

namespace zezavedi::test {

namespace {

using namespace game;

// Heights in density-independent pixels, which Check turns into screen pixels at 160 to the inch:
// 50 at 320 dpi is 100 pixels.
constexpr float FooterDp = 50;
constexpr float MrecDp = 250;

/// A device profile and a language.
class EveryScreen : public ShellTest,
                    public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    /// Checks what shows under `root`, with an ad of that height at the bottom of the screen.
    static void Check(const std::string& root, float adDp) {
        // A missing root ends this call only, not the test, so the walk goes on to the later
        // screens.
        ASSERT_TRUE(Ui::Sees(root)) << root;
        const SceneObject& screen = *Ui::Find(root).Object;
        const Rect safe = Screen::SafeArea();
        // Y grows upwards, so adding the ad's height to it takes the strip off the bottom. An ad
        // of 0 leaves the whole safe area.
        const Rect free = Rect::Between({safe.X, safe.Y + adDp * Screen::Info().Dpi / 160}, safe.Max());
        for (const VisibleObject& seen : ListVisibleObjects()) {
            if (seen.Object->IsWithin(screen) && (seen.Text || seen.Interactable)) {
                EXPECT_TRUE(Holds(free, seen.Shown)) << seen.Path << " is under the notch or an ad";
                CheckText(seen);
            }
        }
        if (const char* folder = std::getenv("ZEZAVEDI_SCREENSHOTS")) {
            const auto& [device, language] = GetParam();
            Ui::SaveScreenshot(fmt::format("{}/{}-{}-{}.png", folder, device, language, root));
        }
    }

private:
    // Slack is how much of `inner` is lost, along each axis, when it is cut to `outer`. Less than
    // one pixel is let pass as rounding: 100 wide with 99.5 inside loses 0.5 and holds, while 98
    // inside loses 2 and does not.
    static bool Holds(const Rect& outer, const Rect& inner) {
        const Vec2 slack = inner.Size() - outer.Intersection(inner).Size();
        return slack.x < 1 && slack.y < 1;
    }

    static void CheckText(const VisibleObject& seen) {
        const Label* label = seen.Object->Get<Label>();
        if (label == nullptr) {
            return;
        }
        EXPECT_NE(label->Text(), "") << seen.Path;
        // Catches an unresolved reference, or a text that is nothing but capitalised words run
        // together, as a raw key is. "OpenRules" fails, "Settings" and "Open rules" pass.
        EXPECT_THAT(label->Text(), testing::Not(testing::ContainsRegex("@@|^[A-Z][a-z]+([A-Z][a-z]+)+$")))
            << seen.Path;
        EXPECT_TRUE(Holds(seen.Object->LocalRect(), label->TextBounds())) << seen.Path << " overflows";
        EXPECT_GE(label->FittedFontSize(), 0.6F * label->FontSize()) << seen.Path << " is squeezed";
        // Within a scroll view a label may be partly scrolled out of sight, so only those outside
        // one must show in full.
        if (seen.Object->GetInParents<ScrollView>() == nullptr) {
            EXPECT_TRUE(Holds(seen.Shown, seen.Bounds)) << seen.Path << " is cut off";
        }
    }
};

TEST_P(EveryScreen, NothingIsClippedOrCoveredAndNoKeyShows) {
    const auto& [device, language] = GetParam();
    StartPhone(fmt::format(R"({{"language": "{}"}})", language), device);
    // Stored before the launch, so that choosing Fives further down brings up the question whether
    // to continue.
    StoreMatch(GameModes::MULT_5,
               {.onMenuScreen = true, .score_max = 250, .score_player_one = 135, .score_player_two = 90});
    Launch();
    Advance(2);
    Check("CanvasMenu", FooterDp);
    EXPECT_EQ(Ui::Find("OpenRules").Bounds.Y, Ui::Find("OpenStatistics").Bounds.Y);

    const auto visit = [this](const char* button, const char* screen, float adDp) {
        Tap(button);
        Check(screen, adDp);
        Tap("Close");
    };
    visit("OpenRules", "RulesPage", 0);
    visit("OpenStatistics", "StatisticsPage", 0);
    visit("Body/Block", "NewGamePopUp", FooterDp);
    // Tapped without `visit`, which would close it again: the next two pages are opened from what
    // it shows.
    Tap("OpenSettings");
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
    // German ends the match the opposite way to the other two languages, so both outcomes of
    // MatchResult are laid out on each device.
    const bool loses = language == "de";
    FinishRound(loses ? 200 : 0, loses ? 0 : 100);
    Advance(3);
    Check("MatchResult", FooterDp);
}

INSTANTIATE_TEST_SUITE_P(On, EveryScreen,
                         testing::Combine(testing::Values("phone", "notch-phone", "tablet"),
                                          testing::Values("en", "de", "el")));

}  // namespace

}  // namespace zezavedi::test
