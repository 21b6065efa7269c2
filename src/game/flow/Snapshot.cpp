/*
 * Reads the table, the ends, the boneyard and the hands from their managers and copies them into a
 * MatchState. Tiles, faces and ends are written as ids, with NoId where there is none, so the
 * result holds no pointers into the scene. Nothing in the scene is changed.
 */
#include "game/flow/Snapshot.h"

#include "game/board/Table.h"
#include "game/board/Zoom.h"
#include "game/flow/Board.h"
#include "game/flow/TurnController.h"
#include "game/input/GraveyardScreen.h"
#include "game/players/Player.h"
#include "game/rules/TileChecker.h"

namespace zezavedi::game {
namespace {

// The board, position and rotation lists grow together, so one index means the same tile in all
// four. The connections form one flat list in the order of the tiles and their faces; an open face
// still adds a NoId, which keeps the later entries in step.
void AddTableTile(MatchState& round, const Tile& tile) {
    round.board.emplace_back(tile.Id());
    round.final_positions_x.emplace_back(tile.final_position().x);
    round.final_positions_y.emplace_back(tile.final_position().y);
    round.rotations.emplace_back(tile.GetOrientation());
    if (tile.isTapped()) {
        round.tapped_tiles.emplace_back(tile.Id());
    }
    for (const Ref<Face>& face : tile.faces()) {
        round.connections.emplace_back(face->Link() ? face->Link()->Id() : NoId);
    }
}

}  // namespace

MatchState TakeSnapshot(const Managers& all) {
    const Tile* spinner = all.tileChecker->Spinner();
    MatchState round{.cam_pos_x = all.zoom->final_position().x,
                     .cam_pos_y = all.zoom->final_position().y,
                     .currentPlayer = all.turnController->CurrentPlayerIndex(),
                     .game_over = all.turnController->IsGameOver(),
                     .graveyard_buttons_quant = all.graveyardScreen->ButtonCount(),
                     .spinner = spinner ? spinner->Id() : NoId,
                     .started = !all.table->IsEmpty(),
                     .zoom = all.zoom->zoom_final()};
    for (const Ref<Tile>& tile : all.table->stack()) {
        AddTableTile(round, *tile);
    }
    for (const Face* end : all.tileChecker->GetTail()) {
        round.tails.emplace_back(end->Id());
    }
    for (const bool crossed : all.tileChecker->GetTailsChecks()) {
        round.crossed_bounders.emplace_back(crossed);
    }
    for (const Ref<Tile>& tile : all.board->GraveyardTiles()) {
        round.graveyard.emplace_back(tile->Id());
    }
    // Goes through all seats, in use or not, so players must be filled for each.
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (const Ref<ButtonTile>& button : all.players[seat]->GetHand().Buttons()) {
            round.HandOf(seat).emplace_back(button->Piece().Id());
        }
    }
    return round;
}

}  // namespace zezavedi::game
