/*
 * Prepares the boneyard and the table for a round and clears the table at its end. Init either
 * restores a started round from the current game state or draws a new boneyard from the tile
 * manager, then turns the camera on. EndingAnimation turns it off, sweeps the tiles away and calls
 * ShowHands when the last one has gone.
 */
#include "game/flow/Board.h"

#include "engine/base/PerLaunch.h"
#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/tween/Tween.h"
#include "game/board/Table.h"
#include "game/board/Tail.h"
#include "game/board/Zoom.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/model/TileManager.h"
#include "game/rules/TileChecker.h"

namespace zezavedi::game {
namespace {

constexpr int TwoSeatGraveyardSize = 14;
constexpr int FourSeatGraveyardSize = 8;

/// The tiles of a saved table fly in from the left, one after another.
constexpr float FlyInX = -25;
constexpr int FlyInSpreadY = 10;
constexpr float FlyInTurnSeconds = 0.1F;
constexpr float FlyInStepSeconds = 0.1F;
constexpr float FlyInSeconds = 0.3F;

/// At the end of a round they leave to the right.
constexpr float SweepX = 15;
constexpr float SweepStepSeconds = 0.05F;
constexpr float SweepSeconds = 0.8F;
constexpr float RowReturnSeconds = 0.2F;

struct TesterSwitches {
    bool FullHand = false;
};

}  // namespace

bool Board::FullHand() {
    // The switch is kept for the launch and not in a Board, so the static methods can reach it and
    // a new Board finds it unchanged.
    return PerLaunch<TesterSwitches>().FullHand;
}

void Board::SetFullHand(bool on) {
    PerLaunch<TesterSwitches>().FullHand = on;
}

int Board::GetGraveYardQuantity() {
    // The switch for testers wins over the number of seats.
    if (FullHand()) {
        return 0;
    }
    return Game::CurrentState().is4Players ? FourSeatGraveyardSize : TwoSeatGraveyardSize;
}

void Board::SetupManager(Zoom& zoom, TileManager& tileManager, Table& table, TileChecker& tileChecker,
                         TurnController& turnController) {
    _zoom = zoom;
    _tileManager = tileManager;
    _table = table;
    _tileChecker = tileChecker;
    _turnController = turnController;
}

void Board::Init() {
    _round.Renew();
    _graveyardTiles.clear();
    _rebuildSeconds = 0;
    if (const MatchState& round = Game::CurrentState().currentMatch; round.started) {
        // The saved order is kept, so draws go on as they would have before the save.
        for (const int id : Untagged(round.graveyard)) {
            _graveyardTiles.emplace_back(_tileManager->GetTileById(id));
        }
        LoadGameTiles(round);
    } else {
        while (std::ssize(_graveyardTiles) < GetGraveYardQuantity()) {
            _graveyardTiles.emplace_back(_tileManager->GetTile());
        }
    }
    SetCameraOn();
}

void Board::LoadGameTiles(const MatchState& round) {
    // The saved lists run in parallel: one index gives a tile's id, position and rotation.
    for (std::size_t index = 0; index < round.board.size(); ++index) {
        Tile& tile = *_tileManager->GetTileById(std::get<int>(round.board[index]));
        tile.SetFinalPosition({std::get<float>(round.final_positions_x[index]),
                               std::get<float>(round.final_positions_y[index])});
        tile.SetOrientation(std::get<TileOrientation>(round.rotations[index]), FlyInTurnSeconds);
        _table->AddPiece(tile);
    }
    // Links come after the loop because RestoreLinks walks the finished stack.
    RestoreLinks(round);
    for (const int id : Untagged(round.tapped_tiles)) {
        _tileManager->GetTileById(id)->SetTapped(true);
    }
    for (const Ref<Tail>& tail : _tileChecker->GetArms()) {
        // Each arm receives the whole saved list, not a share of it.
        tail->SetCrossedBounduaries(Untagged(round.crossed_bounders));
    }
    _tileChecker->AlignSpinnerOffsets();
    FlyTilesIn();
}

void Board::RestoreLinks(const MatchState& round) {
    // The links form one flat list in the order of the stack and, within a tile, of its faces. If
    // the first tile has four faces, it takes entries 0 to 3 and the next tile starts at 4. The
    // list must hold an entry for each face on the table.
    auto linked = round.connections.begin();
    for (const Ref<Tile>& tile : _table->stack()) {
        for (const Ref<Face>& face : tile->faces()) {
            face->SetLink(_tileManager->GetFaceById(std::get<int>(*linked++)));
        }
    }
}

void Board::FlyTilesIn() {
    float delay = 0;
    for (const Ref<Tile>& tile : _table->stack()) {
        tile->Follow_Mouse({FlyInX, Random::Shared().Range(-FlyInSpreadY, FlyInSpreadY)});
        Tweens::Move(tile->Object(), {tile->final_position(), 0}, FlyInSeconds).Delayed(delay);
        // The last tile's value remains: three tiles start at 0, 0.1 and 0.2 seconds, so the table
        // rests after 0.5. An empty table keeps the 0 set by Init.
        _rebuildSeconds = delay + FlyInSeconds;
        delay += FlyInStepSeconds;
    }
}

Tile* Board::DrawTile() {
    if (_graveyardTiles.empty()) {
        return nullptr;
    }
    // Read before the erase, after which the front is the next tile.
    Tile* first = _graveyardTiles.front().Get();
    _graveyardTiles.erase(_graveyardTiles.begin());
    return first;
}

Table& Board::GetTable() const {
    return *_table;
}

void Board::SetCameraOn() {
    _zoom->SetOn();
}

void Board::SetCameraOff() {
    _zoom->SetOff();
}

void Board::EndingAnimation() {
    // With the camera off MoveBoard returns early, so the view used for the target below stays as
    // it is.
    SetCameraOff();
    Tweens::MoveAnchored(*_anchorPlayer, {}, RowReturnSeconds).Eased(Ease::InOutBack);

    // However wide the view has grown, the tiles end up outside it.
    const float viewEdge = _zoom->final_position().x + _zoom->zoom_final() * _zoom->cam().Aspect();
    const Vec3 target{std::max(SweepX, viewEdge + 2 * Tile::HalfLength), 0, 0};
    float delay = 0;
    for (const Ref<Tile>& tile : _table->stack()) {
        delay += SweepStepSeconds;
        Tweens::Move(tile->Object(), target, SweepSeconds).Delayed(delay);
    }
    // Waits for the last tile: ten tiles take 10 * 0.05 + 0.8 = 1.3 seconds.
    Tweens::After(_round, delay + SweepSeconds, [this] { _turnController->ShowHands(); });
}

}  // namespace zezavedi::game
