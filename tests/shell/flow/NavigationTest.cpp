/*
 * Walks through the shell's panels with taps and the back key and checks where each step leads.
 * Beside the visible panels, the tests follow the current screen in Navigation, the reasons that
 * keep ads away and whether the table takes input, since these have to change together. Tap and
 * PressBack wait 1.1 s until the motion and the locks are over, whereas User.Tap and User.Back
 * return at once, which lets a test catch a panel while it is still moving.
 */
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Graphic.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/input/ClickerInput.h"
#include "shell/ShellTest.h"
#include "shell/flow/Loader.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;
using ShellNavigation = ShellTest;

TEST_F(ShellNavigation, BackInTheMenuAsksOnceAndQuitsOnlyWhenConfirmed) {
    StartPreloader();
    Advance(0.2);
    // This press falls into the preloader and must neither quit nor leave anything behind for the
    // menu.
    PressBack();
    Advance(3);

    PressBack();
    ASSERT_TRUE(Ui::Sees("QuitQuestion/View/Card"));
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), ElementsAre("Quit App On Screen"));
    // A second press must not stack another question: one tap on Cancel has to clear the screen
    // and lift the footer's ban.
    PressBack();
    Tap("Cancel");
    EXPECT_FALSE(Ui::Sees("QuitQuestion"));
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());

    PressBack();
    // Skips the wait, as the quit has to be requested by the tap itself.
    User.Tap("ExitGame");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Calls.Count("Activity", "moveTaskToBack"), 1);
}

TEST_F(ShellNavigation, AButtonSinksWhileItIsHeldAndDoesNothingIfReleasedElsewhere) {
    const auto hold = [this](const char* part) {
        const Rect rest = Ui::Find(part).Bounds;
        User.Down(rest.Center());
        // Y grows upwards, so a sunken button has the smaller value.
        EXPECT_LT(Ui::Find(part).Bounds.Y, rest.Y) << part;
        // Leaves the button before the finger is lifted, so the release must not count as a tap.
        User.Move({1, 1});
        User.Up({1, 1});
        Advance(0.5);
        EXPECT_EQ(Ui::Find(part).Bounds, rest) << part;
    };
    Launch();
    hold("Body/Fives/Content");
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
    // Opens the pop-up that holds the Play button, which the next step needs.
    Tap("Body/Fives");
    hold("Play/Face");
}

TEST_F(ShellNavigation, ASecondPageIgnoresTheBackKeyAndClosesToWhereItWasOpened) {
    Launch();
    const std::pair<const char*, const char*> fromMenu[] = {
        {"OpenRules", "RulesPage"}, {"OpenStatistics", "StatisticsPage"}, {"Body/Fives", "NewGamePopUp"}};
    for (const auto& [button, page] : fromMenu) {
        Tap(button);
        PressBack();
        ASSERT_TRUE(Ui::Sees(page)) << page;
        User.Tap("Close");
        // Comes while the first tap is still closing the page. The second tap must not close
        // whatever lies beneath.
        Tap("Close");
        EXPECT_FALSE(Ui::Sees(page));
        EXPECT_EQ(Navigation(), ScreensZezavedi::Menu) << page;
    }

    Tap("OpenSettings");
    for (const char* row : {"Rows/Rules", "Rows/Statistics", "Rows/Legal"}) {
        Tap(row);
        EXPECT_EQ(Navigation(), ScreensZezavedi::SettingsPage2) << row;
        Tap("Close");
        EXPECT_EQ(Navigation(), ScreensZezavedi::SettingsPage1) << row;
        // Closing an inner page must leave the ban of the settings in place, exactly once, because
        // they are still open.
        EXPECT_THAT(Ads().ReasonsAgainst(AdType::Mrec), ElementsAre("Settings On Screen"));
    }
    // Unlike the pages above, the settings themselves do close with the back key.
    PressBack();
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
}

TEST_F(ShellNavigation, EveryPanelTakesEveryTouchOfTheScreen) {
    // Probes the centres of a 9 by 16 grid, 144 points in all; the first lies at 0.5/9 of the
    // width and 0.5/16 of the height. At each point the topmost graphic that blocks touches must
    // belong to the panel.
    const auto expectToTakeEveryTouch = [](std::string_view panel) {
        const SceneObject& root = *Ui::Find(panel).Object;
        constexpr int Columns = 9;
        constexpr int Rows = 16;
        const std::vector<PlacedGraphic> graphics = TouchableGraphicsInDrawOrder();
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) {
                const Vec2 point = Screen::Size() * Vec2(column + 0.5F, row + 0.5F) / Vec2(Columns, Rows);
                // The list is in draw order, so searching from its end finds the graphic that lies
                // on top.
                const auto top = std::ranges::find_if(
                    graphics.rbegin(), graphics.rend(),
                    [point](auto& each) { return each.BlocksTouches && each.Contains(point); });
                ASSERT_TRUE(top != graphics.rend() && top->Source->Object().IsWithin(root))
                    << panel << " lets through a touch at " << point.x << ", " << point.y;
            }
        }
    };
    // Each case begins where the one before it ended. "Back" is the back key.
    const struct {
        const char* Panel;
        std::vector<std::string_view> Opening;
        const char* Closing;
    } inTheMenu[] = {
        {"RulesPage", {"OpenRules"}, "Close"},
        {"StatisticsPage", {"OpenStatistics"}, "Close"},
        {"NewGamePopUp", {"Body/Block"}, "Close"},
        {"LegalPage", {"OpenSettings", "Rows/Legal"}, "Close"},
        {"Settings", {}, nullptr},
        {"ThemeChooser", {"Rows/Theme"}, "Close"},
        {"QuitQuestion", {"Back"}, "Cancel"},
        {"ContinueQuestion", {"Body/Draws"}, nullptr},
    };
    // The stored match makes the last case ask whether to continue; without it the draw button has
    // nothing to continue.
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    for (const auto& each : inTheMenu) {
        for (const std::string_view step : each.Opening) {
            step == "Back" ? PressBack() : Tap(step);
        }
        expectToTakeEveryTouch(each.Panel);
        if (each.Closing != nullptr) {
            Tap(each.Closing);
        }
    }

    Relaunch();
    LaunchIntoMatch();
    Tap("OpenSettings");
    expectToTakeEveryTouch("Settings");
    Tap("Close");
    Tap("Leave");
    expectToTakeEveryTouch("LeaveQuestion");
    Tap("Continue");
    FinishRound(5, 30);
    expectToTakeEveryTouch("RoundResult");
    Tap("Continue");
    // The computer is left with 200 pips, enough to end a match to 200, so this round brings up
    // the match result instead of another round result.
    FinishRound(0, 200);
    // The match result needs longer to settle than the wait inside FinishRound.
    Advance(3);
    expectToTakeEveryTouch("MatchResult");
}

TEST_F(ShellNavigation, APanelThatIsLeavingTakesNoMoreTaps) {
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    Tap("OpenSettings");
    // Starts the closing without waiting, so the tap on the next line meets a panel on its way
    // out.
    User.Back();
    Tap("Rows/Legal");
    EXPECT_FALSE(Ui::Sees("LegalPage"));

    Tap("Body/Draws");
    Tap("NewGame");
    User.Tap("Close");
    // Had the leaving pop-up still accepted this tap, a match would have started and the screen
    // would no longer be the menu.
    Tap("Play");
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
}

TEST_F(ShellNavigation, ClosingThePopUpThatTheContinueQuestionOpenedReturnsToTheMenu) {
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    Tap("Body/Draws");
    Tap("NewGame");
    // The pop-up was opened from the continue question, yet closing it must lead past that
    // question to the menu.
    Tap("Close");
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
    EXPECT_FALSE(Ui::Sees("QuitQuestion"));
}

TEST_F(ShellNavigation, TheLeaveQuestionBlocksTheTableAndLeavesTheBackKeyWorking) {
    LaunchIntoMatch();
    PressBack();
    EXPECT_TRUE(ClickerInput::Instance()->DisableField());
    Tap("Continue");
    EXPECT_FALSE(ClickerInput::Instance()->DisableField());
    // Launch emptied the journal, so these two requests come from opening and closing the
    // question.
    EXPECT_THAT(Ads().TakeJournal(), ElementsAre("ShowMrec", "HideMrec"));

    // Leaving cancels every timed callback, here while the key is still locked.
    User.Back();
    // Shorter than the 1.1 s that outlasts the key's lock, so the lock is still on when the match
    // is left.
    Advance(0.3);
    Tap("QuitGame");
    ASSERT_EQ(Scenes::CurrentName(), SceneNames::Menu);
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
    // If the lock had lost its release along with the cancelled callbacks, this press would do
    // nothing.
    PressBack();
    EXPECT_TRUE(Ui::Sees("QuitQuestion"));
}

TEST_F(ShellNavigation, AResultPutsAwayWhateverIsOpen) {
    LaunchIntoMatch();
    // Five wins of 1 point bring the match to 5, far below 200, so it goes on from round to round.
    // A win of 200 ends the match, and PlayAgain begins the next one.
    for (const int gain : {1, 200}) {
        for (const std::string_view page :
             {"", "Rows/Rules", "Rows/Statistics", "Rows/Legal", "Match/NewGame"}) {
            SCOPED_TRACE(fmt::format("'{}' with a gain of {}", page, gain));
            Tap("Buttons/OpenSettings");
            if (!page.empty()) {
                Tap(page);
            }
            FinishRound(0, gain);
            EXPECT_EQ(Navigation(), ScreensZezavedi::Game);
            // The result's own ban must be the sole one left; a reason from the settings or an
            // inner page would mean that it was covered and not closed.
            EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), ElementsAre("Popup On Screen"));
            EXPECT_FALSE(ClickerInput::Instance()->DisableField());
            Advance(1);
            Tap(gain == 1 ? "Continue" : "PlayAgain");
        }
    }
}

}  // namespace
}  // namespace zezavedi::test
