/*
 * Connects the tests with a match: it finds the live managers among the scene's roots, sets mode
 * and target before asking for the game scene, and writes a hand-made position in the form of a
 * saved match. Tiles are saved as ids, which are their places in the tile set.
 */
#include "bot/Match.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/board/Zoom.h"
#include "game/model/PlayerConfiguration.h"
#include "game/model/TileManager.h"
#include "shell/flow/ButtonBackController.h"
#include "shell/flow/Loader.h"
#include "shell/setup/ScoreLimit.h"

namespace zezavedi::test {

using namespace game;

namespace {

TaggedList<int> IdsOf(const std::vector<Pips>& tiles) {
    TaggedList<int> ids;
    std::ranges::transform(tiles, std::back_inserter(ids), IdOf);
    return ids;
}

int LowestTarget(GameModes mode) {
    return TargetsOf(mode).value().front();
}

}  // namespace

const Managers* FindMatch() {
    for (const SceneObject* root : Scenes::Roots()) {
        if (const auto* manager = root->Get<GameManager>()) {
            // A manager without tiles counts as no match, so a caller may take the first tile
            // without asking.
            return manager->All.tileManager->AllTiles().empty() ? nullptr : &manager->All;
        }
    }
    return nullptr;
}

void OpenMatch(GameModes mode, std::optional<int> target) {
    PlayerConfiguration::SetGameMode(mode);
    ScoreLimit::Instance()->SetMaximumScore(target.value_or(LowestTarget(mode)), mode);
    ButtonBackController::Instance()->GoState(ScreensZezavedi::Game);
    Loader::Instance()->LoadGame();
}

int IdOf(Pips tile) {
    // The set is searched with the lower value first, so 5-2 and 2-5 get the same id. A tile
    // outside the set would get the set's size.
    const Pips ordered{std::min(tile.A, tile.B), std::max(tile.A, tile.B)};
    return static_cast<int>(std::ranges::find(TileSet, ordered) - TileSet.begin());
}

GameState Position::AsSavedMatch() const {
    const int id = IdOf(Opening);
    MatchState round{
        .board = {id},
        .cam_pos_y = -0.8F,
        .connections = TaggedList<int>(FacesPerTile, NoId),
        .crossed_bounders = TaggedList<bool>(Arms.size() * TurnsPerArm, false),
        .currentPlayer = ToMove,
        .final_positions_x = {0.0F},
        .final_positions_y = {0.0F},
        .graveyard = IdsOf(Boneyard),
        .graveyard_buttons_quant = static_cast<int>(Boneyard.size()),
        .handCPU1 = IdsOf(Computer),
        .handPlayer = IdsOf(Human),
        .rotations = {Opening.IsDouble() ? TileOrientation::Vertical_A : TileOrientation::Horizontal_A},
        .spinner = Opening.IsDouble() ? id : NoId,
        .started = true,
        .zoom = Zoom::MIN_ZOOM};
    // Only a double in fives opens four ends: 6-6 in MULT_5 lists slots 0 to 3, while 6-4 there,
    // or 6-6 in another mode, lists slots 0 and 1.
    const int ends = Opening.IsDouble() && Mode == GameModes::MULT_5 ? 4 : 2;
    for (int slot = 0; slot < ends; ++slot) {
        round.tails.emplace_back(FaceIdOf(id, slot));
    }
    return {.currentMatch = round,
            .lastWinner = NoSeat,
            .score_max = LowestTarget(Mode),
            .score_player_one = HumanScore,
            .score_player_two = ComputerScore,
            .started = true};
}

}  // namespace zezavedi::test
