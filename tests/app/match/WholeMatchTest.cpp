/*
 * Lets a bot play whole matches while a referee collects breaches of the rules, then compares
 * scores, statistics and saved state. One suite plays a match to its end in every combination of
 * mode and difficulty, another crashes and resumes the game again and again in every mode, and a
 * last test plays a round with full hands. The bot runs until a condition holds or a time limit
 * passes, and the referee's faults are checked after it stops.
 */
#include "app/match/MatchTest.h"
#include "core/storage/DataCache.h"
#include "engine/platform/Preferences.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/model/PlayerConfiguration.h"
#include "game/rules/Score.h"
#include "game/save/SaveLoad.h"
#include "game/save/Statistics.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::IsEmpty;

class WholeMatchTest : public MatchTest,
                       public testing::WithParamInterface<std::tuple<GameModes, Difficulty>> {};

TEST_P(WholeMatchTest, IsPlayedByTheRulesAndRecorded) {
    const auto [mode, difficulty] = GetParam();
    // The mode's share is a multiple of three, so the remainder, and with it the device, depends
    // on the difficulty alone. Mode 2 with difficulty 1 gives seed 7, and 7 % 3 = 1 picks
    // "notch-phone".
    Settings.Seed = 3 * static_cast<int>(mode) + static_cast<int>(difficulty);
    LaunchGame("{}", std::array{"phone", "notch-phone", "tablet"}[Settings.Seed % 3]);
    ReachMenu();
    Preferences::SetInt("difficulty_ia", static_cast<int>(difficulty));
    Open(mode);
    EXPECT_EQ(PlayerConfiguration::GetDificulty(), difficulty);

    // Stopping at the first fault lets the next assertion report it, where playing on would bury
    // it or run into the limit.
    ASSERT_TRUE(
        TheBot.PlayUntil([this] { return TheReferee.MatchesSeen() == 1 || !TheReferee.Faults().empty(); }));
    ASSERT_THAT(TheReferee.Faults(), IsEmpty());

    const GameState end = Game::CurrentState();
    // A tie counts as not won.
    const bool won = end.score_player_one > end.score_player_two;
    Statistics::LoadStatistics(mode);
    EXPECT_EQ(Statistics::GetGamesPlayed(), 1);
    EXPECT_EQ(Statistics::GetGamesWon(), won ? 1 : 0);
    EXPECT_EQ(Statistics::GetHighScore(), end.score_player_one);

    TheBot.StartsNextMatch = true;
    ASSERT_TRUE(TheBot.PlayUntil([] { return !All().turnController->IsGameOver(); }, 60));
    EXPECT_EQ(All().score->CurrentScorePlayer() + All().score->CurrentScoreCPU(), 0);
    EXPECT_EQ(HandOf(HumanSeat).size(), 7U);
    EXPECT_FALSE(SaveLoad::Load());
}

INSTANTIATE_TEST_SUITE_P(EveryModeAndDifficulty, WholeMatchTest,
                         testing::Combine(testing::ValuesIn(EnumValues<GameModes>()),
                                          testing::ValuesIn(EnumValues<Difficulty>())),
                         [](const auto& info) {
                             // Test names have to be unique and may hold only letters, digits and
                             // underscores, hence the joined enum names.
                             return EnumName(std::get<0>(info.param)) + "_" +
                                    EnumName(std::get<1>(info.param));
                         });

class InterruptedMatchTest : public MatchTest, public testing::WithParamInterface<GameModes> {};

TEST_P(InterruptedMatchTest, GoesOnAsItWasAfterACrashAtEveryTurn) {
    Begin(GetParam());
    int crashes = 0;
    while (TheReferee.RoundsSeen() < 2 && TheReferee.MatchesSeen() == 0) {
        const MatchState before = Game::CurrentState().currentMatch;
        // A pass changes neither, and is forgotten in a crash: a blocked round would never end.
        const auto moved = [&before] {
            // Fetched anew on each call, while `before` is a copy that stays as it was at the top
            // of the loop.
            const MatchState& saved = Game::CurrentState().currentMatch;
            return saved.game_over ||
                   (saved.started && (saved.board != before.board || saved.graveyard != before.graveyard));
        };
        ASSERT_TRUE(TheBot.PlayUntil(moved, 60));
        // Copied before the crash, to have something to hold the resumed game against.
        const GameState saved = Game::CurrentState();
        if (saved.game_over) {
            break;
        }
        RunFrames();

        CrashAndResume();
        ++crashes;
        // A round that was already over is not compared, but the scores below still are.
        if (!saved.currentMatch.game_over) {
            // As text, which rounds the positions.
            ASSERT_EQ(DataCache::Serialize(Round()), DataCache::Serialize(saved.currentMatch)) << crashes;
        }
        ASSERT_EQ(All().score->CurrentScorePlayer(), saved.score_player_one);
        ASSERT_EQ(All().score->CurrentScoreCPU(), saved.score_player_two);
    }
    // Guards against a loop that ends early and would pass after hardly any resumes.
    EXPECT_GT(crashes, 10);
    EXPECT_THAT(TheReferee.Faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, InterruptedMatchTest, testing::ValuesIn(EnumValues<GameModes>()),
                         [](const auto& info) { return EnumName(info.param); });

TEST_F(MatchTest, FullHandsTakeTheWholeSetAndCanBePlayedOut) {
    LaunchGame("{}", "notch-phone");
    ReachMenu();
    // Has to precede Open, which deals. Two hands of 14 take all 28 tiles of a double-six set, so
    // the boneyard shows 0.
    Board::SetFullHand(true);
    Open(GameModes::DRAW);

    EXPECT_EQ(HandOf(HumanSeat).size(), 14U);
    EXPECT_EQ(HandOf(ComputerSeat).size(), 14U);
    EXPECT_EQ(Ui::Find("t_boneyard_count").Text, "0");
    EXPECT_TRUE(TheBot.PlayUntil([this] { return TheReferee.RoundsSeen() == 1; }, 300));
    EXPECT_THAT(TheReferee.Faults(), IsEmpty());
}

}  // namespace
}  // namespace zezavedi::test
