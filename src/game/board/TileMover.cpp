#include "game/board/TileMover.h"

#include "engine/tween/Tween.h"
#include "game/flow/TurnController.h"
#include "game/model/Tile.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {

namespace {

constexpr float MoveSeconds = 0.4F;

}  // namespace

void TileMover::SetupManager(TurnController& turnController) {
    _turnController = turnController;
}

void TileMover::MoveFirstTile(Tile& tile) {
    MoveTo(tile, {0, 0});
    if (!tile.IsDouble()) {
        tile.SetOrientation(TileOrientation::Horizontal_A, MoveSeconds);
    }
}

void TileMover::MoveTile(Tile& tile, Face& end) {
    if (_locked) {
        return;
    }
    _locked = true;
    if (tile.IsDouble() && !tile.IsSpinner()) {
        end.SwitchOffset();
        if (!tile.IsTapped()) {
            tile.SetDoubleOffsets(end);
        }
    }
    MoveTo(tile, end.AttachmentPoint());
}

void TileMover::MoveTo(Tile& tile, Vec2 position) {
    tile.SetFinalPosition(position);
    Tweens::MoveLocal(tile.Object(), {position, 0}, MoveSeconds).Then([this] { TileArrival(); });
}

void TileMover::TileArrival() {
    _locked = false;
    SoundManager::Instance()->PlayEnterTile();
    if (_turnController) {
        _turnController->TryScore();
    }
}

}  // namespace zezavedi::game
