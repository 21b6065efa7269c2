/*
 * Follows one player from the first launch through the consent scene, a whole match played by the
 * bot and its statistics to the quit question. The score read on the result screen is what the
 * statistics are compared with later, so it is taken before the menu is opened.
 */
#include "app/match/MatchTest.h"
#include "engine/runtime/Application.h"
#include "game/flow/Game.h"
#include "shell/flow/Loader.h"
#include "shell/results/FinalGameScreen.h"

namespace zezavedi::test {
namespace {

using namespace game;

class JourneyTest : public MatchTest {
protected:
    JourneyTest() { HasAcceptedTerms = false; }
};

TEST_F(JourneyTest, FromTheFirstLaunchThroughAMatchToItsStatisticsAndOut) {
    LaunchGame();
    ASSERT_TRUE(AdvanceToScene(SceneNames::Consent));
    Advance(1);
    Tap("OptOutView/Card/Play");
    ReachMenu();
    Tap("Body/Fives");
    Tap("Target1");
    Tap("Play");
    ASSERT_TRUE(Ui::SeesText("Fives to 100"));

    ASSERT_TRUE(TheBot.PlayUntil([] { return All().finalGameScreen->IsActive(); }));
    // The result screen is active before its button can be used, so the bot goes on until the
    // button is interactable and input is free.
    ASSERT_TRUE(TheBot.PlayUntil(
        [] { return Ui::Sees("Card/Menu") && *Ui::Find("Card/Menu").Interactable && !Input::IsCaptured(); },
        120));
    EXPECT_THAT(TheReferee.Faults(), testing::IsEmpty());
    const bool won = Ui::Sees("TrophyWin");
    const int score = Game::CurrentState().score_player_one;
    // Only the winner has to have reached the target of 100.
    EXPECT_GE(won ? score : Game::CurrentState().score_player_two, 100);

    Tap("Card/Menu");
    Advance(1);
    Tap("OpenStatistics");
    EXPECT_EQ(Ui::Find("Fives/Played").Text, "Played: 1 times");
    // The format d turns the bool into 1 or 0.
    EXPECT_EQ(Ui::Find("Fives/Won").Text, fmt::format("Won: {:d} times", won));
    EXPECT_EQ(Ui::Find("Fives/HighScore").Text, fmt::format("High score: {} points", score));
    EXPECT_EQ(Ui::Find("Block/Played").Text, "Played: 0 times");
    Tap("Close");

    User.Back();
    Advance(0.5);
    User.Tap("ExitGame");
    EXPECT_TRUE(Application::IsQuitRequested());

    Relaunch();
    EXPECT_TRUE(AdvanceToScene(SceneNames::Menu));
}

}  // namespace
}  // namespace zezavedi::test
