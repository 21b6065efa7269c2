/*
 * Steers the game scene for the tests: it launches, opens or resumes a match, taps tiles and looks
 * into the running round. Waiting goes through AdvanceUntil, and Insist turns a wait in vain into
 * an exception. A test first reaches the menu, then opens a match, and may then use the accessors,
 * all of which start from All and so need a game scene. A prepared position takes its way through
 * the saved match, which the opened scene loads.
 */
#include "app/match/MatchTest.h"

#include "engine/graphics/DrawOrder.h"
#include "game/flow/Snapshot.h"
#include "game/flow/TurnController.h"
#include "game/model/TileManager.h"
#include "game/players/Player.h"
#include "game/save/SaveLoad.h"
#include "shell/flow/Loader.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"

namespace zezavedi::test {

using namespace game;

namespace {

/// Nothing that follows would make sense, so this ends the test.
void Insist(bool happened, const char* what) {
    if (!happened) {
        // A failed ASSERT would leave just the helper. An exception leaves the test's body too,
        // and GoogleTest reports it as a failure.
        throw std::runtime_error(std::string("Waited in vain for ") + what);
    }
}

}  // namespace

void MatchTest::ReachMenu() {
    Insist(AdvanceToScene(SceneNames::Menu), "the menu");
    RunFrames();
}

void MatchTest::Open(GameModes mode) {
    OpenMatch(mode);
    RunFrames();
    AwaitRound();
}

void MatchTest::Begin(GameModes mode, std::string_view patch) {
    LaunchGame(patch);
    ReachMenu();
    Open(mode);
}

void MatchTest::Begin(const Position& position, std::string_view patch) {
    LaunchGame(patch);
    ReachMenu();
    // Saved after the launch and before Open, which then resumes this position instead of dealing.
    SaveLoad::Save(position.AsSavedMatch(), position.Mode);
    Open(position.Mode);
}

void MatchTest::CrashAndResume() {
    KillAndRelaunch();
    AwaitRound();
}

void MatchTest::AwaitRound() {
    Insist(AdvanceUntil([] { return FindMatch() != nullptr; }), "a round");
}

void MatchTest::Tap(std::string_view name) {
    User.Tap(name);
    Advance(1.1);
}

void MatchTest::AwaitHumanTurn() {
    const TurnController& turns = *All().turnController;
    // Having the turn is not enough, as taps count once the turn is unlocked.
    Insist(AdvanceUntil([&turns] { return turns.isPlayer() && !turns.isLocked(); }), "the human's turn");
}

void MatchTest::AwaitResult() {
    Insist(AdvanceUntil([] { return All().turnController->IsGameOver(); }), "the end of the round");
    // The round may have ended the match or not, and there is a screen for either case.
    Insist(
        AdvanceUntil([] { return All().finalMatchScreen->IsActive() || All().finalGameScreen->IsActive(); }),
        "a result");
}

const Managers& MatchTest::All() {
    Insist(FindMatch() != nullptr, "the game scene");
    // Looked up anew at each call, because reopening a match can replace the scene.
    return *FindMatch();
}

MatchState MatchTest::Round() {
    return TakeSnapshot(All());
}

std::vector<Pips> MatchTest::HandOf(int seat) {
    return All().players[seat]->GetHand().ButtonPips();
}

Tile& MatchTest::TileOf(Pips tile) {
    return *All().tileManager->GetTileById(IdOf(tile));
}

ButtonTile& MatchTest::ButtonOf(Pips tile) {
    for (const Ref<ButtonTile>& button : All().players[HumanSeat]->GetHand().Buttons()) {
        if (button->Piece().Id() == IdOf(tile)) {
            return *button;
        }
    }
    // Throws, since there is no button that a reference could be bound to.
    throw std::runtime_error("The tile is not in the human's hand");
}

Vec2 MatchTest::InHand(Pips tile) {
    return LocalToScreen(ButtonOf(tile).Object(), {});
}

Vec2 MatchTest::OnTable(Pips tile) {
    return LocalToScreen(TileOf(tile).Object(), {});
}

void MatchTest::PlayAt(Pips tile, Pips end) {
    User.Tap(InHand(tile));
    // The place on the table is worked out after the first tap, so it is where the tile lies by
    // then.
    User.Tap(OnTable(end));
}

}  // namespace zezavedi::test
