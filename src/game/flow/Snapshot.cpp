#include "game/flow/Snapshot.h"

#include "game/board/Table.h"
#include "game/board/Tail.h"
#include "game/board/Zoom.h"
#include "game/flow/Board.h"
#include "game/flow/TurnController.h"
#include "game/input/GraveyardScreen.h"
#include "game/players/Player.h"
#include "game/rules/TileChecker.h"

namespace zezavedi::game {

namespace {

void AddTableTile(MatchState& round, const Tile& tile) {
    round.board.emplace_back(tile.Id());
    round.final_positions_x.emplace_back(tile.FinalPosition().x);
    round.final_positions_y.emplace_back(tile.FinalPosition().y);
    round.rotations.emplace_back(tile.GetOrientation());
    if (tile.IsTapped()) {
        round.tapped_tiles.emplace_back(tile.Id());
    }
    for (const Ref<Face>& face : tile.Faces()) {
        round.connections.emplace_back(face->Link() ? face->Link()->Id() : NoId);
    }
}

void AddArm(MatchState& round, const Tail& tail) {
    if (const Face* end = tail.Final()) {
        round.tails.emplace_back(end->Id());
    }
    round.crossed_bounders.insert(round.crossed_bounders.end(), tail.Crossed().begin(), tail.Crossed().end());
}

}  // namespace

MatchState TakeSnapshot(const Managers& all) {
    const Tile* spinner = all.tileChecker->Spinner();
    MatchState round{.cam_pos_x = all.zoom->FinalPosition().x,
                     .cam_pos_y = all.zoom->FinalPosition().y,
                     .currentPlayer = all.turnController->CurrentPlayerIndex(),
                     .game_over = all.turnController->IsGameOver(),
                     .graveyard_buttons_quant = all.graveyardScreen->ButtonCount(),
                     .spinner = spinner ? spinner->Id() : NoId,
                     .started = !all.table->IsEmpty(),
                     .zoom = all.zoom->ZoomFinal()};
    for (const Ref<Tile>& tile : all.table->Stack()) {
        AddTableTile(round, *tile);
    }
    for (const Ref<Tail>& tail : all.tails) {
        AddArm(round, *tail);
    }
    for (const Ref<Tile>& tile : all.board->GraveyardTiles()) {
        round.graveyard.emplace_back(tile->Id());
    }
    for (int seat = 0; seat < SeatCount; ++seat) {
        for (const Ref<ButtonTile>& button : all.players[seat]->GetHand().Buttons()) {
            round.HandOf(seat).emplace_back(button->Piece().Id());
        }
    }
    return round;
}

}  // namespace zezavedi::game
