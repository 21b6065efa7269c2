#include "engine/runtime/Application.h"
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
    PressBack();
    Advance(3);

    PressBack();
    ASSERT_TRUE(Ui::Sees("QuitQuestion/View/Card"));
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), ElementsAre("Quit App On Screen"));
    PressBack();
    Tap("Cancel");
    EXPECT_FALSE(Ui::Sees("QuitQuestion"));
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
    EXPECT_FALSE(Application::IsQuitRequested());

    PressBack();
    User.Tap("ExitGame");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Calls.Count("Activity", "moveTaskToBack"), 1);
}

TEST_F(ShellNavigation, AButtonSinksWhileItIsHeldAndDoesNothingIfReleasedElsewhere) {
    const auto hold = [this](const char* part) {
        const Rect rest = Ui::Find(part).Bounds;
        User.Down(rest.Center());
        EXPECT_LT(Ui::Find(part).Bounds.Y, rest.Y) << part;
        User.Move({1, 1});
        User.Up({1, 1});
        Advance(0.5);
        EXPECT_EQ(Ui::Find(part).Bounds, rest) << part;
    };
    Launch();
    hold("Body/Fives/Content");
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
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
        EXPECT_THAT(Ads().ReasonsAgainst(AdType::Mrec), ElementsAre("Settings On Screen"));
    }
    PressBack();
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
}

TEST_F(ShellNavigation, APanelThatIsLeavingTakesNoMoreTaps) {
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    Tap("OpenSettings");
    User.Back();
    Tap("Rows/Legal");
    EXPECT_FALSE(Ui::Sees("LegalPage"));

    Tap("Body/Draws");
    Tap("NewGame");
    User.Tap("Close");
    Tap("Play");
    EXPECT_EQ(Navigation(), ScreensZezavedi::Menu);
}

TEST_F(ShellNavigation, ClosingThePopUpThatTheContinueQuestionOpenedReturnsToTheMenu) {
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200});
    Launch();
    Tap("Body/Draws");
    Tap("NewGame");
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
    EXPECT_THAT(Ads().TakeJournal(), ElementsAre("ShowMrec", "HideMrec"));

    // Leaving cancels every timed callback, here while the key is still locked.
    User.Back();
    Advance(0.3);
    Tap("QuitGame");
    ASSERT_EQ(Scenes::CurrentName(), SceneNames::Menu);
    EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), IsEmpty());
    PressBack();
    EXPECT_TRUE(Ui::Sees("QuitQuestion"));
}

TEST_F(ShellNavigation, AResultPutsAwayWhateverIsOpen) {
    LaunchIntoMatch();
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
            EXPECT_THAT(Ads().ReasonsAgainst(AdType::Footer), ElementsAre("Popup On Screen"));
            EXPECT_FALSE(ClickerInput::Instance()->DisableField());
            Advance(1);
            Tap(gain == 1 ? "Continue" : "PlayAgain");
        }
    }
}

}  // namespace
}  // namespace zezavedi::test
