/*
 * Follows a match from the pop-up that starts it to the ways of leaving it, and checks what each
 * way does to the statistics, the target and the stored save. The tests mostly go through real
 * taps, and the fixture holds the two sequences that give up a match from the game scene.
 * Statistics are counted when a match is won or given up, not when it starts, so a match just
 * begun never appears in the expected counts.
 */
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/flow/Game.h"
#include "game/save/SaveLoad.h"
#include "game/save/Statistics.h"
#include "shell/ShellTest.h"
#include "shell/flow/Loader.h"
#include "shell/setup/MatchButtons.h"
#include "shell/setup/MatchStart.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::Contains;
using testing::Not;

class MatchStart : public ShellTest {
protected:
    /// Played, won, lost and the high score.
    static std::array<int, 4> DrawStatistics() {
        // The getters answer for the mode loaded last, so the load has to come first.
        Statistics::LoadStatistics(GameModes::DRAW);
        return {Statistics::GetGamesPlayed(), Statistics::GetGamesWon(), Statistics::GetGamesLost(),
                Statistics::GetHighScore()};
    }

    /// The two ways to give a match up from the game scene's settings.
    void Restart() {
        Tap("Restart");
        TapText("Yes");
    }

    void StartAnewToTheFirstTarget() {
        Tap("Match/NewGame");
        Tap("Target1");
        Tap("Play");
        TapText("Start new");
    }
};

// Each side's own score is compared with the target: 199 and 150 against 200 go on, although their
// sum is past it. A target of 0 counts as no target, or the last case would be over at 50.
TEST(MatchInProgress, AMatchIsOverOnceItIsDecidedOrALeadReachesItsTarget) {
    const struct {
        GameState State;
        bool IsInProgress;
    } cases[] = {
        {{.score_max = 200, .score_player_one = 199, .score_player_two = 150}, true},
        {{.game_over = true, .score_max = 200, .score_player_one = 40}, false},
        {{.score_max = 200, .score_player_two = 200}, false},
        {{.score_max = 200, .score_player_one = 230}, false},
        {{.score_max = 0, .score_player_one = 50}, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(IsInProgress(each.State), each.IsInProgress) << each.State.ToString();
    }
}

TEST_F(MatchStart, ThePopUpOffersTheModesTargetsAndOnlyTheFirstStartIsWithoutAnAd) {
    Launch();
    Tap("Body/Draws");
    EXPECT_EQ(TextOf("Target1/Label") + " " + TextOf("Target2/Label") + " " + TextOf("Target3/Label"),
              "80 120 200");
    EXPECT_TRUE(Ui::Sees("Target3/Chosen"));
    Tap("Target2");
    Tap("Play");
    ASSERT_EQ(Scenes::CurrentName(), SceneNames::Game);
    EXPECT_TRUE(Ui::SeesText("Draw to 120"));
    EXPECT_EQ(Game::CurrentState().score_max, 120);
    EXPECT_EQ(DrawStatistics(), (std::array{0, 0, 0, 0}));
    // Taking the journal also empties it, so the NewGame expected at the end comes from resuming
    // the match.
    EXPECT_THAT(Ads().TakeJournal(), Not(Contains("NewGame")));

    Tap("Leave");
    Tap("QuitGame");
    Tap("Body/Draws");
    Tap("Continue");
    EXPECT_TRUE(Ui::SeesText("Draw to 120"));
    EXPECT_EQ(Navigation(), ScreensZezavedi::Game);
    EXPECT_THAT(Ads().TakeJournal(), Contains("NewGame"));
}

TEST_F(MatchStart, EveryWayOfGivingUpCountsOneLoss) {
    StoreMatch(GameModes::DRAW, {.onMenuScreen = true, .score_max = 200, .score_player_one = 35});
    Launch();
    Tap("Body/Draws");
    Tap("NewGame");
    Tap("Play");
    // The stored match counts as played and lost, and its 35 points become the high score.
    EXPECT_EQ(DrawStatistics(), (std::array{1, 0, 1, 35}));
    EXPECT_EQ(Game::CurrentState().score_player_one, 0);

    Tap("OpenSettings");
    Restart();
    EXPECT_EQ(Navigation(), ScreensZezavedi::Game);
    Tap("OpenSettings");
    StartAnewToTheFirstTarget();
    // Two more matches are given up at 0 points, which adds two losses and leaves the high score
    // at 35.
    EXPECT_EQ(DrawStatistics(), (std::array{3, 0, 3, 35}));
    EXPECT_EQ(Game::CurrentState().score_max, 80);
}

TEST_F(MatchStart, AMatchThatWasLeftFromItsResultIsNotCountedAgain) {
    // 200 pips against 0 reach the target in one round; the wait lets the result's buttons appear.
    const auto win = [this] {
        FinishRound(0, 200);
        Advance(2);
    };
    LaunchIntoMatch();
    win();
    Tap("Card/Menu");
    Tap("Body/Draws");
    Tap("Play");

    win();
    Tap("Card/OpenSettings");
    Restart();

    win();
    Tap("Card/OpenSettings");
    StartAnewToTheFirstTarget();
    // Three wins are left in three ways: through the menu, by a restart and by a new target. None
    // may add a loss to a match already counted as won.
    EXPECT_EQ(DrawStatistics(), (std::array{3, 3, 0, 200}));
}

TEST_F(MatchStart, CancellingANewGameLeavesTheLiveMatchItsTarget) {
    LaunchIntoMatch(150, 0);
    Tap("OpenSettings");
    Tap("Match/NewGame");
    Tap("Target1");
    // The new target may be stored only once the question is confirmed, so Cancel must find 200 in
    // both the limit and the preference.
    Tap("Play");
    TapText("Cancel");
    EXPECT_EQ(ScoreLimit::Instance()->maxMatchScore, 200);
    EXPECT_EQ(Preferences::GetInt("LastMaxScoreForModeDRAW"), 200);
    EXPECT_EQ(Game::CurrentState().score_player_one, 150);
}

TEST_F(MatchStart, APauseStoresTheLiveMatchButNotOneThatWasLeftOrGivenUp) {
    const auto pause = [this] {
        TheEngine->EnterBackground();
        TheEngine->EnterForeground();
    };
    LaunchIntoMatch(150, 0);
    Tap("Leave");
    Tap("QuitGame");
    // The save made on leaving is marked as resting on the menu. Storing the live match over it
    // would clear that mark.
    pause();
    EXPECT_TRUE(SaveLoad::Load()->onMenuScreen);

    Tap("Body/Draws");
    Tap("Continue");
    pause();
    EXPECT_FALSE(SaveLoad::Load()->onMenuScreen);

    Tap("OpenSettings");
    // The answer is given directly and the pause follows at once, while the game scene is still
    // there; the abandoned match must not be written back.
    Scenes::Find<ButtonNewGame>()->OnPosititiveResponse();
    pause();
    EXPECT_FALSE(SaveLoad::Load());
}

}  // namespace
}  // namespace zezavedi::test
