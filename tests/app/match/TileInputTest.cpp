/*
 * Drives a hand of dominoes with simulated pointer input and checks what the screen and the round
 * show afterwards: selection, score hints, scrolling, lifting, playing and drawing from the
 * boneyard. A test deals known tiles through BeginTurn or Begin, waits for the human's turn, takes
 * tile positions from InHand and feeds them to User. Advance lets time run where something has to
 * glide, spring back or settle. Positions have to be read after the deal, and again after a scroll
 * or a play, because the row moves.
 */
#include "app/match/MatchTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/flow/TurnController.h"
#include "game/input/ButtonGraveyard.h"
#include "game/input/ButtonTile.h"
#include "game/input/ClickerInput.h"
#include "game/input/GraveyardScreen.h"
#include "game/input/TileButtons.h"
#include "game/model/TileManager.h"
#include "shell/settings/Configurations.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::SizeIs;

class TileInputTest : public MatchTest {
protected:
    // With 3-5 on the table the open ends are 3 and 5: 3-4 joins only at the 3, 2-5 only at the 5,
    // and 1-6 at neither. The hints and plays expected below follow from these numbers.
    static constexpr Pips Opening{3, 5};
    static constexpr Pips FitsLeft{3, 4};
    static constexpr Pips FitsRight{2, 5};
    static constexpr Pips Misfit{1, 6};

    // Keep the default order of the hand: tests compare the remaining tiles in it and use the
    // misfit's place as the middle one. The closing Advance gives the row time to settle before
    // positions are read.
    void BeginTurn(std::vector<Pips> hand = {FitsLeft, Misfit, FitsRight}, std::vector<Pips> boneyard = {}) {
        Begin({.Mode = GameModes::MULT_5,
               .Opening = Opening,
               .Human = std::move(hand),
               .Computer = {{4, 5}, {2, 3}},
               .Boneyard = std::move(boneyard)});
        AwaitHumanTurn();
        Advance(1);
    }

    /// Presses the tile and moves until the drag has begun; returns where that is.
    Vec2 Grab(Pips tile) {
        const Vec2 start = InHand(tile) + Vec2(0, 15);
        User.Down(InHand(tile));
        User.Move(start);
        return start;
    }

    static Vec2 AtHeight(float share) { return Screen::Size() * Vec2(0.5F, share); }
    // A lifted tile's button hangs under another parent, so this asks the scene tree and not the
    // position.
    static bool IsInRow(Pips tile) {
        return ButtonOf(tile).Object().Parent()->Name() == "buttons_player_middle";
    }
    static bool IsSelected(Pips tile) { return All().clickerInput->GetSelectedPiece() == &ButtonOf(tile); }
    static Color GlowOf(Pips tile) { return TileOf(tile).Object().Get<SpriteRenderer>()->GetColor(); }
};

TEST_F(TileInputTest, ATapSelectsAndATapOnTheTableAlonePlays) {
    BeginTurn();
    User.Tap(InHand(Misfit));
    EXPECT_FALSE(IsSelected(Misfit));

    // None of these may play the tile or drop the selection: a second tap on it, taps too low and
    // too high for the table, and a tap in the middle while the field is disabled.
    User.Tap(InHand(FitsLeft));
    User.Tap(InHand(FitsLeft));
    User.Tap(AtHeight(0.05F));
    User.Tap(AtHeight(0.8F));
    All().clickerInput->SetDisableField(true);
    User.Tap(AtHeight(0.5F));
    ASSERT_TRUE(IsSelected(FitsLeft));
    EXPECT_EQ(ButtonOf(FitsLeft).FaceImage().GetColor(), LayoutManager::green);
    EXPECT_EQ(GlowOf(Opening), Color::Hex(0xFFEB04));

    All().clickerInput->SetDisableField(false);
    User.Tap(AtHeight(0.5F));
    EXPECT_THAT(HandOf(HumanSeat), ElementsAre(Misfit, FitsRight));
    EXPECT_EQ(GlowOf(Opening), Color::White());

    // The turn has passed to the computer, so this tile must stay unplayed: the board keeps the
    // opening and the one tile joined to it.
    User.Tap(InHand(FitsRight));
    User.Tap(AtHeight(0.5F));
    EXPECT_THAT(Round().board, SizeIs(2)) << "one move to a turn";
}

TEST_F(TileInputTest, HintsTellWhatEachMoveWouldLeaveUnlessSwitchedOff) {
    BeginTurn();
    User.Tap(InHand(FitsLeft));
    // 3-4 on the 3 leaves 4 and 5 open, which makes 9. Below, 2-5 on the 5 leaves 3 and 2, which
    // makes 5, a multiple of five and therefore green.
    EXPECT_EQ(Ui::Find("t_score_value").Text, "9");
    User.Tap(InHand(FitsRight));
    const VisibleObject scoring = Ui::Find("t_score_value");
    EXPECT_EQ(scoring.Text, "5");
    EXPECT_EQ(scoring.Object->Get<Graphic>()->GetColor(), LayoutManager::green);
    EXPECT_GT(scoring.Bounds.Center().x, OnTable(Opening).x);

    Configurations::Instance()->ToggleScoreHint();
    EXPECT_FALSE(Ui::Sees("t_score_value"));
}

TEST_F(TileInputTest, ADragScrollsOrLiftsByItsFirstDirection) {
    BeginTurn();
    const Vec2 start = Grab(FitsLeft);
    User.Move(start + Vec2(60, 80));
    User.Move(start + Vec2(60, 200));
    EXPECT_TRUE(IsInRow(FitsLeft));

    // At 60 across, the tile stayed in its row although the pointer was 200 up. Coming in to 50
    // across lets it lift, and moving out to 60 again must not put it back.
    User.Move(start + Vec2(50, 200));
    User.Move(start + Vec2(60, 81));
    EXPECT_FALSE(IsInRow(FitsLeft));
    EXPECT_EQ(GlowOf(Opening), LayoutManager::green);

    // The pointer goes to the bottom of the screen, yet the tile may sink no lower than its
    // neighbours in the row.
    User.Move({start.x, 0});
    EXPECT_NEAR(InHand(FitsLeft).y, InHand(Misfit).y, 0.5);
}

TEST_F(TileInputTest, TilesThatAreLetGoReturnToTheirPlacesEvenInQuickSuccession) {
    BeginTurn();
    const std::array places{InHand(FitsLeft), InHand(Misfit), InHand(FitsRight)};
    // No time passes between the rounds, so a tile is grabbed while the one before may still be on
    // its way back; the last two rounds do this to the same tile.
    for (const Pips tile : {FitsLeft, FitsRight, FitsRight}) {
        const Vec2 start = Grab(tile);
        User.Move(start + Vec2(0, 100));
        User.Up(places[1] + Vec2(0, 20));
    }
    Advance(0.3);

    // Compared exactly, so even a small offset left over from an overlapping return fails.
    EXPECT_EQ((std::array{InHand(FitsLeft), InHand(Misfit), InHand(FitsRight)}), places);
    EXPECT_TRUE(IsInRow(FitsLeft) && IsInRow(FitsRight));
    EXPECT_TRUE(IsSelected(FitsRight));
}

TEST_F(TileInputTest, WithoutMatchingAMisfitCanBeLiftedButNotPlayed) {
    BeginTurn();
    User.Tap(InHand(FitsLeft));
    Configurations::Instance()->ToggleMatching();
    EXPECT_FALSE(IsSelected(FitsLeft));

    // Dragging lifts the misfit now that matching is off, but dropping it on the table must still
    // send it back and leave the opening alone on the board.
    Grab(Misfit);
    User.Move(AtHeight(0.5F));
    EXPECT_FALSE(IsInRow(Misfit));
    User.Up(AtHeight(0.5F));
    Advance(0.3);
    EXPECT_TRUE(IsInRow(Misfit));
    EXPECT_THAT(Round().board, SizeIs(1));
}

TEST_F(TileInputTest, ATileThatFitsTwiceJoinsTheNearerEnd) {
    // After 3-4 the ends are 4 and 5, and the computer can only answer with 2-5, leaving 4 and 2.
    // The human's 2-4 then fits both, so the drop point beside 2-5 decides. The 0-0 keeps the hand
    // from running out.
    Begin({.Opening = Opening, .Human = {{3, 4}, {2, 4}, {0, 0}}, .Computer = {{2, 5}, {1, 1}}});
    AwaitHumanTurn();
    PlayAt({3, 4}, Opening);
    AwaitHumanTurn();
    PlayAt({2, 4}, {2, 5});

    EXPECT_EQ(TileOf({2, 4}).FaceAt(FaceA).Link(), &TileOf({2, 5}).FaceAt(FaceA));
}

TEST_F(TileInputTest, ALongHandScrollsShrinksAtItsEdgesAndComesToRest) {
    std::vector<Pips> hand(TileSet.begin(), TileSet.begin() + 14);
    BeginTurn(hand);
    const auto widthOf = [](Pips tile) { return ButtonOf(tile).Object().Size().x; };
    // The row starts scrolled to its last tile, so the first is shrunk to 24, which is 0.4 of the
    // full 60. Dragging right swaps the two.
    EXPECT_NEAR(widthOf(hand.front()), 24, 0.1);
    EXPECT_NEAR(widthOf(hand.back()), 60, 0.1);

    const Vec2 grip = InHand(hand[7]);
    User.Drag(grip, grip + Vec2(550, 0));
    Advance(3);
    EXPECT_NEAR(widthOf(hand.front()), 60, 0.1);
    EXPECT_NEAR(widthOf(hand.back()), 24, 0.1);

    // Discards the redraw request left by the scrolling; the second call then shows whether a row
    // at rest still asks for one.
    Screen::TakeInvalidation();
    Advance(1);
    EXPECT_FALSE(Screen::TakeInvalidation());
}

TEST_F(TileInputTest, AHandThatWasLongStillShrinksAtItsEdgesWhenDragged) {
    // Ten tiles are dealt and the last is played, which leaves nine. The local list drops it too,
    // so that ButtonOf is not asked for a tile that has left the hand.
    std::vector<Pips> hand(TileSet.begin(), TileSet.begin() + 9);
    hand.push_back(FitsLeft);
    BeginTurn(hand);
    PlayAt(FitsLeft, Opening);
    hand.pop_back();
    Advance(1);

    const Vec2 grip = InHand(hand[4]);
    // The pointer stays down while the widths are measured, since a row of nine springs back to
    // full size once released.
    User.Down(grip);
    User.Move(grip + Vec2(60, 0));
    User.Move(grip + Vec2(200, 0));
    float narrowest = TileButtonSize.x;
    for (const Pips tile : hand) {
        narrowest = std::min(narrowest, ButtonOf(tile).Object().Size().x);
    }
    EXPECT_NEAR(narrowest, 0.4F * TileButtonSize.x, 0.1F) << "a tile dragged beyond the edge";
    User.Up(grip + Vec2(200, 0));
}

TEST_F(TileInputTest, AHandBackAtNineTilesComesToRestAtFullSize) {
    std::vector<Pips> hand(TileSet.begin(), TileSet.begin() + 9);
    hand.push_back(FitsLeft);
    BeginTurn(hand);
    PlayAt(FitsLeft, Opening);
    hand.pop_back();
    const auto expectFullSize = [&hand](const char* when) {
        for (std::size_t i = 0; i < hand.size(); ++i) {
            // Far stricter than the 0.1 allowed elsewhere: a tile that stops just short of full
            // width fails.
            EXPECT_FLOAT_EQ(ButtonOf(hand[i]).Object().Size().x, TileButtonSize.x) << when << ", tile " << i;
        }
    };
    Advance(1);
    expectFullSize("once the row is back");

    const Vec2 grip = InHand(hand[4]);
    User.Drag(grip, grip + Vec2(200, 0));
    Advance(1);
    expectFullSize("once a drag has sprung back");
}

TEST_F(TileInputTest, AHandPlayedDownToNineWhileItGlidesComesToRestAtFullSize) {
    std::vector<Pips> hand(TileSet.begin(), TileSet.begin() + 9);
    hand.push_back(FitsLeft);
    BeginTurn(hand);
    const Vec2 grip = InHand(hand[5]);
    User.Drag(grip, grip - Vec2(600, 0), 3);
    // Without a scrolled row the final check would hold for a hand that never moved, so the test
    // stops here if the drag had no effect.
    ASSERT_LT(ButtonOf(hand.front()).Object().Size().x, TileButtonSize.x) << "the row has scrolled";

    PlayAt(FitsLeft, Opening);
    hand.pop_back();
    Advance(2);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        EXPECT_FLOAT_EQ(ButtonOf(hand[i]).Object().Size().x, TileButtonSize.x) << "tile " << i;
    }
}

TEST_F(TileInputTest, TheBoneyardGivesItsFirstTileUntilOneFits) {
    // Neither 1-6 nor 0-0 fits 3-5, so two draws are needed: 0-0 first, then 3-4, which fits and
    // closes the boneyard with 2-5 still in it.
    BeginTurn({Misfit}, {{0, 0}, FitsLeft, FitsRight});
    const auto lastButton = [] { return Ui::Find("ButtonGraveyard").Bounds.Center(); };

    const Vec2 place = lastButton();
    // A drag of 80 is too short to draw and the button returns; the later one of 260 does draw.
    User.Drag(place, place + Vec2(0, 80));
    Advance(0.3);
    EXPECT_LT(glm::distance(lastButton(), place), 0.5F);
    EXPECT_THAT(HandOf(HumanSeat), SizeIs(1));

    User.Tap(place);
    User.Tap(place - Vec2(100, 0));
    Advance(0.3);
    EXPECT_THAT(HandOf(HumanSeat), ElementsAre(Misfit, Pips{0, 0})) << "one draw at a time";
    EXPECT_EQ(Ui::Find("t_boneyard_count").Text, "2");

    User.Drag(lastButton(), lastButton() + Vec2(0, 260));
    Advance(1);
    EXPECT_THAT(HandOf(HumanSeat), ElementsAre(Misfit, Pips{0, 0}, FitsLeft));
    EXPECT_FALSE(Ui::Sees("img_graveyard"));
    EXPECT_TRUE(ButtonOf(FitsLeft).AcceptsInput());
}

TEST_F(TileInputTest, TheBoneyardKeepsItsLockAsItSlidesAway) {
    BeginTurn({Misfit}, {{0, 0}, FitsLeft});
    GraveyardScreen& boneyard = *All().graveyardScreen;
    ASSERT_TRUE(boneyard.IsShowing());

    boneyard.Hide();
    Advance(1);
    EXPECT_FALSE(Ui::Sees("img_graveyard"));
    EXPECT_FALSE(boneyard.IsLocked());
}

}  // namespace
}  // namespace zezavedi::test
