/*
 * Plays rounds in the running game and checks turns, timing, points, saving and what the screen
 * shows. Most tests start from a prepared position whose outcome can be worked out by hand, then
 * wait for an event and compare the table, the saved match and the visible objects. These need not
 * agree at every moment: points are shown first and saved later, and a label may lag behind the
 * save. Several tests repeat one scenario with a growing delay, to interrupt it at many different
 * moments.
 */
#include "app/match/MatchTest.h"
#include "contracts/Services.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Screen.h"
#include "game/board/Tail.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/input/GraveyardScreen.h"
#include "game/model/TileManager.h"
#include "game/players/Player.h"
#include "game/rules/Score.h"
#include "game/save/SaveLoad.h"
#include "game/save/Statistics.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::test {
namespace {

using namespace game;
using enum GameModes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RoundTest : public MatchTest {
protected:
    // Reads the points from the saved match, not from the labels. It throws if nothing is saved.
    static std::array<int, 2> SavedScores() {
        const GameState saved = SaveLoad::Load().value();
        return {saved.score_player_one, saved.score_player_two};
    }

    static int TilesOnTable() { return static_cast<int>(Round().board.size()); }
    static TurnControllerVessra& Turns() {
        // The tests also need members of the derived controller. If the scene ran another kind,
        // the cast to a reference would throw.
        return dynamic_cast<TurnControllerVessra&>(*All().turnController);
    }

    /// The tile pictures on the screen whose path holds this text.
    static std::vector<std::string> PicturesIn(std::string_view place) {
        std::vector<std::string> pictures;
        for (const VisibleObject& object : ListVisibleObjects()) {
            if (object.Path.find(place) != std::string::npos &&
                object.Image.value_or("").starts_with("tile_")) {
                pictures.push_back(*object.Image);
            }
        }
        return pictures;
    }

    /// How long it takes until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        // Measured on the game's clock, which moves frame by frame, so callers compare with a
        // tolerance.
        const double start = Time::Now();
        EXPECT_TRUE(AdvanceUntil(condition));
        return Time::Now() - start;
    }
};

TEST_F(RoundTest, AFirstRoundIsOpenedWithTheBigTileAndNoOther) {
    Begin(BLOCK);
    std::set<int> openers;
    // Deals again until both seats have opened a round, so the rule is checked for the human and
    // for the computer.
    while (openers.size() < 2) {
        const int seat = Turns().CurrentPlayerIndex();
        // Read before the bot plays, as the tile leaves the hand with the opening move.
        const int big = All().players[seat]->GetBigTile()->Piece().Id();
        EXPECT_EQ(Preferences::GetInt("LastStartingPlayerIndex"), seat);
        ASSERT_TRUE(TheBot.PlayUntil([] { return TilesOnTable() == 1; }, 5));
        EXPECT_THAT(Untagged(Round().board), ElementsAre(big));
        openers.insert(seat);
        All().game->NewGame();
    }
}

// After 2|3 the computer can lay 3|4 and 1|4 in either order, while the human's 6|6 never fits.
// That leaves 0|5 against 6|6, with no match for either, and the computer wins 12 - 5 = 7 points.
TEST_F(RoundTest, TheComputerAnswersLaterAfterAPassAndTwoPassesBlockTheRound) {
    Begin(
        {.Mode = BLOCK, .Opening = {1, 2}, .Human = {{2, 3}, {6, 6}}, .Computer = {{3, 4}, {1, 4}, {0, 5}}});
    AwaitHumanTurn();
    PlayAt({2, 3}, {1, 2});
    // The usual answer comes after 1.2 seconds. The next takes 1.8, because the human has to pass
    // in between.
    EXPECT_NEAR(SecondsUntil([] { return TilesOnTable() == 3; }), 0.4 + 0.8, 0.05);
    EXPECT_NEAR(SecondsUntil([] { return TilesOnTable() == 4; }), 0.4 + 1.4, 0.05);

    ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("ROUND SCORE: 7"); }));
    // The points are on the screen already but not yet in the saved match.
    EXPECT_THAT(SavedScores(), ElementsAre(0, 0));
    AwaitResult();
    EXPECT_THAT(SavedScores(), ElementsAre(0, 7));
    // A blocked round leaves no seat as the last winner, although the computer got the points.
    EXPECT_EQ(Game::CurrentState().lastWinner, NoSeat);
}

TEST_F(RoundTest, ACrashAtAnyMomentOfARoundsEndNeitherLosesNorDoublesItsPoints) {
    // Neither hand fits 1|2, so the round is blocked at once. The human holds 7 pips against 12
    // and gains 5, which makes 15 with the 10 from before.
    const Position blocked{.Opening = {1, 2}, .Human = {{3, 4}}, .Computer = {{6, 6}}, .HumanScore = 10};
    Begin(blocked);
    // Sixteen moments, from 0 to 3.75 seconds after the end of the round.
    for (double seconds = 0; seconds < 4; seconds += 0.25) {
        ASSERT_TRUE(AdvanceUntil([] { return Turns().IsGameOver(); }));
        Advance(seconds);
        // Going to the background in play is what makes the next launch reopen the match.
        TheEngine->EnterBackground();
        const int opener = Preferences::GetInt("LastStartingPlayerIndex");
        CrashAndResume();
        // With tiles on the table, the old round was resumed and has to end once more. An empty
        // table is the next round, whose points must already be saved.
        if (TilesOnTable() > 0) {
            // A round that is taken up again keeps its opener, who decides who opens the next.
            ASSERT_EQ(Preferences::GetInt("LastStartingPlayerIndex"), opener) << seconds;
            AwaitResult();
        }
        ASSERT_THAT(SavedScores(), ElementsAre(15, 0)) << seconds;
        // Puts the old position back for the next delay, as the match has moved on.
        SaveLoad::Save(blocked.AsSavedMatch());
        Open(DRAW);
    }
}

TEST_F(RoundTest, TheComputerDrawsIntoASecondRowUntilItCanPlay) {
    // The first six tiles of the set are 0|0 to 0|5, none of which fits 6|6.
    const std::vector<Pips> hand(TileSet.begin(), TileSet.begin() + 6);
    Begin({.Opening = {6, 6},
           .Human = {{5, 6}, {5, 5}},
           .Computer = hand,
           .Boneyard = {{1, 1}, {1, 2}, {1, 3}, {4, 6}, {3, 6}},
           .ToMove = ComputerSeat});
    AwaitHumanTurn();

    // The fourth tile drawn, 4|6, is the first that fits, so one of five stays in the boneyard.
    EXPECT_THAT(Untagged(Round().board), ElementsAre(IdOf({6, 6}), IdOf({4, 6})));
    EXPECT_EQ(Ui::Find("t_boneyard_count").Text, "1");
    // Six tiles and four drawn, less the one played, make nine: seven in the first row and two in
    // the second.
    EXPECT_THAT(Ui::Find("AnchorTop").Object->Children(), SizeIs(7));
    EXPECT_THAT(Ui::Find("AnchorTop1").Object->Children(), SizeIs(2));
}

TEST_F(RoundTest, OnlyTheRevealShowsTheComputersTiles) {
    Begin({.Opening = {1, 2}, .Human = {{3, 5}}, .Computer = {{0, 6}, {6, 6}}, .Boneyard = {{4, 4}}});
    AwaitHumanTurn();
    Advance(1);
    // Pictures are numbered like the tiles, so 3|5 is tile_20. Computer and boneyard show backs,
    // in which no number can be read.
    EXPECT_THAT(PicturesIn("ComputerHand"), ElementsAre("tile_back", "tile_back"));
    EXPECT_THAT(PicturesIn("GraveyardScreen"), ElementsAre("tile_back"));
    EXPECT_THAT(PicturesIn("buttons_player_middle"), ElementsAre("tile_20"));
    EXPECT_THAT(PicturesIn("Board/"), ElementsAre("tile_0")) << "a blank body under its pips, and no other";

    // Ends the round on the spot, which brings on the reveal.
    Turns().SetTieBreaker();
    Advance(2);
    // Now 0|6 and 6|6 of the computer lie open beside the human's 3|5.
    EXPECT_THAT(PicturesIn("CanvasLayerZero"), ElementsAre("tile_6", "tile_27", "tile_20"));
}

// The computer lays its one tile, 2|5, and is out. The human is left with 3|3 and 4|4, worth 6 + 8
// = 14 points, and no tile of the computer is there to reveal.
TEST_F(RoundTest, AComputerThatGoesOutRevealsTheHumansTilesAlone) {
    Begin({.Opening = {1, 2}, .Human = {{3, 3}, {4, 4}}, .Computer = {{2, 5}}, .ToMove = ComputerSeat});
    AwaitResult();

    EXPECT_THAT(PicturesIn("CanvasLayerZero"), ElementsAre("tile_18", "tile_22"));
    EXPECT_EQ(Game::CurrentState().lastWinner, ComputerSeat);
    EXPECT_THAT(SavedScores(), ElementsAre(0, 14));
}

TEST_F(RoundTest, AHandOfAnyLengthIsRevealedAboveTheFooter) {
    // There are 21 tiles without a six. None fits 6|6, so the round is blocked before a move is
    // made.
    std::vector<Pips> withoutSix;
    std::ranges::copy_if(TileSet, std::back_inserter(withoutSix), [](Pips tile) { return !tile.Shows(6); });
    Begin({.Mode = BLOCK,
           .Opening = {6, 6},
           .Human = {withoutSix.begin(), withoutSix.end() - 2},
           .Computer = {withoutSix.end() - 2, withoutSix.end()}});
    // The 21 tiles hold 105 pips. The computer's 4|5 and 5|5 make 19 and the human's nineteen
    // tiles 86, so the difference is 67.
    ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("ROUND SCORE: 67"); }));
    Advance(1.5);

    constexpr float FooterDp = 50;
    const Rect safe = Screen::SafeArea();
    // Turns the height from dp into pixels, at 160 dots per inch to one pixel per dp, and takes it
    // off the bottom of the safe area.
    const Rect free = Rect::Between({safe.X, safe.Y + FooterDp * Screen::Info().Dpi / 160}, safe.Max());
    int revealed = 0;
    for (const VisibleObject& seen : ListVisibleObjects()) {
        if (seen.Path.find("CanvasLayerZero") != std::string::npos &&
            seen.Image.value_or("").starts_with("tile_")) {
            // The intersection equals the tile's own bounds only if the tile lies wholly inside
            // the free area.
            EXPECT_EQ(free.Intersection(seen.Bounds), seen.Bounds) << seen.Path;
            ++revealed;
        }
    }
    // Without this count, the loop would pass if no tile was shown at all.
    EXPECT_EQ(revealed, 21);
}

TEST_F(RoundTest, PointsAreShownAfterTheFlashAndCountedAsTheTurnEnds) {
    // With 2|5 laid at the 5, the open ends are 3 and 2. They add up to 5, a multiple of five, and
    // so score.
    Begin({.Mode = MULT_5, .Opening = {3, 5}, .Human = {{2, 5}, {6, 6}}, .Computer = {{2, 4}, {0, 0}}});
    AwaitHumanTurn();
    PlayAt({2, 5}, {3, 5});
    EXPECT_NEAR(SecondsUntil([] { return Ui::SeesText("+5"); }), 0.4 + 0.9, 0.06);
    // Seeing "+5" is not yet having it: the label changes when the turn ends, 1.05 seconds later.
    EXPECT_EQ(Ui::Find("t_score_one").Text, "0");
    EXPECT_NEAR(SecondsUntil([] { return !Turns().isPlayer(); }), 0.25 + 0.6 + 0.2, 0.06);
    EXPECT_EQ(Ui::Find("t_score_one").Text, "5");
    EXPECT_EQ(Ui::Find("t_board_count").Text, "5");
    EXPECT_THAT(SavedScores(), ElementsAre(5, 0));
}

TEST_F(RoundTest, TheFlashOfAScoringTileFadesInAsItGrows) {
    Begin({.Mode = MULT_5, .Opening = {3, 5}, .Human = {{2, 5}, {6, 6}}, .Computer = {{2, 4}, {0, 0}}});
    AwaitHumanTurn();
    PlayAt({2, 5}, {3, 5});
    // The flash watched here belongs to the opening tile, whose open 3 takes part in the score.
    const SceneObject& flash = *TileOf({3, 5}).Object().FindChild("Flash");
    const Graphic& sprite = *flash.Get<SpriteRenderer>();
    ASSERT_TRUE(AdvanceUntil([&flash] { return flash.LocalScale().x > 0; }));

    // Compared without the alpha, which changes from frame to frame.
    EXPECT_EQ(sprite.GetColor().WithAlpha(1), LayoutVessra::blue_Vessra);
    EXPECT_LT(sprite.Alpha(), 0.2F);
    float brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // Alpha and scale must agree in each of the sixty frames, and the highest value is kept to
        // show that it goes past 1.
        ASSERT_NEAR(sprite.Alpha(), flash.LocalScale().x, 1e-4F) << frame;
        brightest = std::max(brightest, sprite.Alpha());
        RunFrames();
    }
    EXPECT_GT(brightest, 1) << "it overshoots as it grows";
    EXPECT_EQ(sprite.Alpha(), 0);
    EXPECT_EQ(flash.LocalScale(), Vec2(0)) << "the next flash grows again";
}

// The ends 3 and 2 bring 5 points, and 95 + 5 reaches 100 while both sides still hold tiles.
TEST_F(RoundTest, ReachingTheTargetInPlayEndsTheMatchWithoutACount) {
    Begin({.Mode = MULT_5,
           .Opening = {3, 5},
           .Human = {{2, 5}, {6, 6}},
           .Computer = {{0, 0}},
           .HumanScore = 95});
    AwaitHumanTurn();
    PlayAt({2, 5}, {3, 5});
    ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("+5"); }));
    // Remembers where the last tile lies, to show that ending the match does not move it.
    const Vec2 left = InHand({6, 6});
    AwaitResult();

    EXPECT_TRUE(All().finalGameScreen->IsActive());
    EXPECT_THAT(HandOf(HumanSeat), ElementsAre(Pips{6, 6}));
    EXPECT_EQ(InHand({6, 6}), left);
    EXPECT_FALSE(ButtonOf({6, 6}).AcceptsInput());
    EXPECT_THAT(HandOf(ComputerSeat), IsEmpty());
    EXPECT_THAT(SavedScores(), ElementsAre(100, 0));
    // The label keeps the old number, while the saved match has the full 100.
    EXPECT_EQ(Ui::Find("t_score_one").Text, "95");
    EXPECT_EQ(Preferences::GetInt("current_straight_ia"), 1);
}

// The computer lays 0|3, and the ends 0 and 5 bring it 5 points. The human answers at the 0 with
// 0|5, so both ends show 5 and the 10 points make 105.
TEST_F(RoundTest, AWinningMoveDuringTheBounceOfAScoreIsRecordedOnceAndInFull) {
    Begin({.Mode = MULT_5,
           .Opening = {3, 5},
           .Human = {{0, 5}, {2, 2}},
           .Computer = {{0, 3}, {1, 1}},
           .ToMove = ComputerSeat,
           .HumanScore = 95});
    AwaitHumanTurn();
    PlayAt({0, 5}, {0, 3});
    Advance(10);

    EXPECT_TRUE(All().finalGameScreen->IsActive());
    EXPECT_THAT(SavedScores(), ElementsAre(105, 5));
    Statistics::LoadStatistics(MULT_5);
    // One game and the whole 105: the win must be recorded neither twice nor before its points are
    // added.
    EXPECT_EQ(Statistics::GetGamesPlayed(), 1);
    EXPECT_EQ(Statistics::GetHighScore(), 105);
}

TEST_F(RoundTest, ARoundThatATesterEndsWhilePointsAreShownStaysOver) {
    Begin({.Mode = MULT_5,
           .Opening = {3, 5},
           .Human = {{1, 1}, {0, 0}},
           .Computer = {{2, 5}, {6, 6}},
           .ToMove = ComputerSeat});
    ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("+5"); }));
    // The computer has just scored with 2|5 and the turn would pass to the human. Ending the round
    // here must stop that.
    Turns().SetTieBreaker();
    AwaitResult();

    EXPECT_FALSE(Ui::Sees("YourTurn"));
    EXPECT_EQ(Turns().CurrentPlayerIndex(), ComputerSeat);
    // The human holds 2 pips against the 12 of 6|6 and gains 10, while the 5 that were being shown
    // still reach the computer.
    EXPECT_THAT(SavedScores(), ElementsAre(10, 5));
}

TEST_F(RoundTest, ALineWithoutDoublesBendsSurvivesACrashAndIsRolledAroundTheSpinner) {
    // The human lays these one after another, and the computer never can play.
    const std::vector<Pips> line{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {1, 3},
                                 {3, 5}, {2, 5}, {2, 4}, {0, 4}, {0, 2}};
    // The line shows no six, so the computer's 6|6 stays unplayable and the human extends the line
    // without interruption.
    Position position{.Mode = BLOCK, .Opening = {0, 1}, .Human = {{5, 5}, {2, 2}}, .Computer = {{6, 6}}};
    position.Human.insert(position.Human.end(), line.rbegin(), line.rend());
    Begin(position);
    Pips end = position.Opening;
    for (const Pips tile : line) {
        AwaitHumanTurn();
        Advance(1);
        // Interrupts the line before its ninth tile, when it may already have turned. The resumed
        // tail must have crossed the same borders.
        if (tile == line[8]) {
            const CrossedBounders turns = All().tails[RightTail]->Crossed();
            CrashAndResume();
            EXPECT_EQ(All().tails[RightTail]->Crossed(), turns);
            EXPECT_EQ(All().tails[LeftTail]->Crossed(), CrossedBounders{});
            AwaitHumanTurn();
        }
        // Plays at the tile laid last and makes the new one the end: first 1|2 at 0|1, then 2|3 at
        // 1|2.
        PlayAt(tile, std::exchange(end, tile));
    }
    AwaitHumanTurn();
    EXPECT_THAT(All().tails[RightTail]->Crossed(), ElementsAre(true, true, false, false));
    EXPECT_THAT(Round().tapped_tiles, SizeIs(2));
    EXPECT_FALSE(TileOf(line.back()).isVertical());
    // After two turns the line runs back, so the last tile lies to the left of the ninth.
    EXPECT_LT(TileOf(line.back()).final_position().x, TileOf(line[8]).final_position().x);

    // The first double of the round becomes the spinner, and the tiles already laid are arranged
    // anew on its left.
    PlayAt({2, 2}, end);
    Advance(1);
    const Vec2 spinner = TileOf({2, 2}).final_position();
    // The opening and the eleven tiles of the line.
    EXPECT_EQ(All().tails[LeftTail]->TotalLength(), 12);
    EXPECT_EQ(All().tails[LeftTail]->subTailLenth(1), 4);
    EXPECT_EQ(All().tails[LeftTail]->subTailLenth(3), 0);
    EXPECT_LT(glm::distance(TileOf(end).final_position(), spinner - Vec2(0.99F, 0)), 1e-4F);
    // However the line was rolled, the middle of each tile must still be on the screen.
    for (const int id : Untagged(Round().board)) {
        EXPECT_TRUE(Rect::Between({}, Screen::Size()).Contains(OnTable(TileSet[id]))) << id;
    }
}

TEST_F(RoundTest, AResumedComputerWaitsForTheTableToComeToRest) {
    Begin(DRAW);
    // Goes by the state kept for saving, since that is what the next launch gets to see.
    const auto computersTurnOnALongTable = [] {
        const MatchState& saved = Game::CurrentState().currentMatch;
        return saved.board.size() >= 14 && saved.currentPlayer == ComputerSeat && !saved.game_over;
    };
    TheBot.StartsNextMatch = true;
    ASSERT_TRUE(TheBot.PlayUntil(computersTurnOnALongTable));
    RunFrames();
    CrashAndResume();

    const MatchState resumed = Round();
    // The computer may act by laying a tile, which changes the round, or by opening the boneyard
    // to draw.
    const auto acted = [&resumed] { return Round() != resumed || All().graveyardScreen->IsShowing(); };
    // An ordinary answer takes 1.2 seconds in the test of passes above; after a resume it must
    // take longer.
    EXPECT_GT(SecondsUntil(acted), 1.55);
}

TEST_F(RoundTest, ANewRoundIsNotDisturbedByWhatTheLastOneHadPending) {
    // 6|6 does not fit, so the computer draws 0|3 and lays it at the 3. The ends 0 and 5 score,
    // and the human, with 1|1 and 2|2, then has to draw.
    const Position busy{.Mode = MULT_5,
                        .Opening = {3, 5},
                        .Human = {{1, 1}, {2, 2}},
                        .Computer = {{6, 6}},
                        .Boneyard = {{0, 3}, {1, 2}, {1, 4}},
                        .ToMove = ComputerSeat};
    Begin(busy);
    std::vector<std::string> started;
    Services::Mediator()->Listen<RoundStarted>(
        Scope, [&](const RoundStarted& round) { started.push_back(round.Mode); });

    // The computer draws, plays and scores, and then the boneyard opens for the human.
    for (double seconds = 0.5; seconds < 6; seconds += 0.3) {
        SaveLoad::Save(busy.AsSavedMatch());
        Open(MULT_5);
        Advance(seconds);
        // Taking up a saved round is not reported as starting one.
        EXPECT_THAT(started, IsEmpty());
        Game::CurrentState().game_over = true;
        All().game->NewGame();
        EXPECT_THAT(std::exchange(started, {}), ElementsAre("MULT_5"));

        // Whatever the old round still had pending would show within the next second, as a changed
        // deal or an open boneyard.
        const MatchState dealt = Round();
        Advance(0.95);
        ASSERT_EQ(Round(), dealt) << seconds;
        ASSERT_FALSE(Ui::Sees("img_graveyard")) << seconds;
        // Play has to go on as well: a new round that kept a lock from the old one would stand
        // still here.
        ASSERT_TRUE(TheBot.PlayUntil([] { return TilesOnTable() == 3; }, 60)) << seconds;
    }
    EXPECT_THAT(TheReferee.Faults(), IsEmpty());
}

TEST_F(RoundTest, ATileStillOnItsWayWhenTheNextRoundStartsHoldsNothingUp) {
    const Position busy{
        .Opening = {1, 2}, .Human = {{3, 4}, {0, 0}}, .Computer = {{2, 3}, {5, 6}}, .ToMove = ComputerSeat};
    Begin(busy);
    // The tile belongs to the board as soon as it is played, while its picture may still be
    // moving.
    ASSERT_TRUE(AdvanceUntil([] { return TilesOnTable() == 2; }));
    SaveLoad::Save(busy.AsSavedMatch());
    All().game->NewGame();

    // The same position starts again, so the computer has to lay 2|3 a second time before the
    // human gets the turn.
    AwaitHumanTurn();
    EXPECT_THAT(Untagged(Round().board), ElementsAre(IdOf({1, 2}), IdOf({2, 3})));
}

TEST_F(RoundTest, LeavingKeepsTheLastTurnAndLaunchesStayInTheMenuUntilAPauseInPlay) {
    const Position position{.Opening = {3, 5}, .Human = {{2, 5}, {6, 6}}, .Computer = {{2, 3}, {0, 0}}};
    Begin(position);
    AwaitHumanTurn();
    PlayAt({2, 5}, {3, 5});
    // Quits right after the taps, before the turn is over, so the move must not be kept: 2|5 is
    // back in the hand when the match is opened again.
    dynamic_cast<GameVessra&>(*All().game).JustQuit();
    ReachMenu();
    KillAndRelaunch();
    ReachMenu();

    Open(DRAW);
    EXPECT_EQ(HandOf(HumanSeat), position.Human);

    AwaitHumanTurn();
    PlayAt({2, 5}, {3, 5});
    // Half a second after the taps the move is saved, and it survives the game being killed.
    Advance(0.5);
    KillAndRelaunch();
    ReachMenu();

    Open(DRAW);
    EXPECT_EQ(TilesOnTable(), 2);
    // This pause in play makes the difference: the earlier launches stayed in the menu, and this
    // one goes straight to the match.
    TheEngine->EnterBackground();
    CrashAndResume();
    EXPECT_EQ(TilesOnTable(), 2) << "a match that was paused in play reopens by itself";
}

TEST_F(RoundTest, AFourSeatMatchDealsFiveTilesToEachSeat) {
    LaunchGame();
    ReachMenu();
    // The saved state holds the settings but no round, so opening it deals afresh.
    SaveLoad::Save({.is4Players = true, .score_max = 80}, DRAW);
    Open(DRAW);

    for (int seat = 0; seat < SeatCount; ++seat) {
        // Four hands of five take 20 of the 28 tiles.
        EXPECT_THAT(HandOf(seat), SizeIs(5));
    }
    EXPECT_TRUE(TheBot.PlayUntil([] { return TilesOnTable() == 3; }, 60));
    EXPECT_THAT(TheReferee.Faults(), IsEmpty());
}

TEST_F(RoundTest, TheTesterMenusAreHiddenFromPlayers) {
    Begin(DRAW);
    EXPECT_FALSE(Ui::Sees("openDevMenuButton"));
    EXPECT_FALSE(Ui::Sees("debugMenuButton"));
}

TEST_F(RoundTest, ATesterCanChangeTheComputersTilesAndEndTheRoundOnce) {
    Begin({.Opening = {3, 5}, .Human = {{2, 5}}, .Computer = {{1, 1}, {6, 6}}}, R"({"debugBuild": true})");
    User.Tap("debugMenuButton");
    RunFrames();
    // A tap moves the tile on to the next id. 27 is the last one, so 6|6 starts over at 0|0.
    User.TapText("Piece6|6 id: 27");
    EXPECT_THAT(HandOf(ComputerSeat), ElementsAre(Pips{1, 1}, Pips{0, 0}));
    EXPECT_TRUE(Ui::SeesText("Piece0|0 id: 0"));
    User.Tap("debugMenuButton");

    User.Tap("openDevMenuButton");
    Advance(0.5);
    User.Tap("cpuWin");
    // The round is already being ended for the computer; a second ending must not replace the
    // winner.
    Turns().SetUserWinnerAndFinish();
    AwaitResult();
    EXPECT_EQ(Game::CurrentState().lastWinner, ComputerSeat);
    EXPECT_THAT(SavedScores(), ElementsAre(7, 0));
    EXPECT_TRUE(Ui::Sees("openDevMenuButton"));
}

TEST_F(RoundTest, TheComputerWeighsTheTilesItWasDealtAfterATesterChangesOne) {
    LaunchGame(R"({"debugBuild": true})");
    ReachMenu();
    Preferences::SetInt("difficulty_ia", static_cast<int>(Difficulty::Hard));
    // Both 0|1 and 2|6 fit the opening, so which one the computer lays shows which hand it had in
    // mind.
    const Position position{.Mode = DRAW,
                            .Opening = {1, 2},
                            .Human = {{3, 3}},
                            .Computer = {{0, 1}, {2, 6}, {6, 6}},
                            .ToMove = ComputerSeat};
    SaveLoad::Save(position.AsSavedMatch(), DRAW);
    Open(DRAW);
    User.Tap("debugMenuButton");
    RunFrames();
    User.TapText("Piece6|6 id: 27");
    User.Tap("debugMenuButton");
    ASSERT_THAT(HandOf(ComputerSeat), ElementsAre(Pips{0, 1}, Pips{2, 6}, Pips{0, 0}));

    // Of what it was dealt, 6|6 would follow 2|6; the 0|0 on its button would follow 0|1 instead.
    ASSERT_TRUE(AdvanceUntil([] { return TilesOnTable() == 2; }));
    EXPECT_THAT(Untagged(Round().board), ElementsAre(IdOf({1, 2}), IdOf({2, 6})));
}

}  // namespace
}  // namespace zezavedi::test
