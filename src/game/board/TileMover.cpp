/*
 * Slides a tile to its place with a tween and acts on its arrival. MoveTile takes the lock, and
 * TileArrival releases it, plays the sound and asks the turn controller to score. MoveFirstTile
 * shares the tween and the arrival, but neither checks nor takes the lock.
 */
#include "game/board/TileMover.h"

#include "engine/tween/Tween.h"
#include "game/flow/TurnController.h"
#include "game/model/Tile.h"
#include "shell/settings/SoundManager.h"

namespace zezavedi::game {
namespace {

constexpr float MoveSeconds = 0.4F;
constexpr float ScaleBackSeconds = 0.15F;

}  // namespace

void TileMover::SetupManager(TurnController& turnController) {
    _turnController = turnController;
}

void TileMover::MoveFirstTile(Tile& tile) {
    MovingTile(tile, {0, 0});
    if (!tile.IsDouble()) {
        tile.SetOrientation(TileOrientation::Horizontal_A, MoveSeconds);
    }
}

void TileMover::MoveTile(Tile& tile, Face& end) {
    if (isLocked()) {
        return;
    }
    Lock();
    if (tile.IsDouble() && !tile.IsSpinner()) {
        // The offset is switched before AttachmentPoint is read below, so the order of the two
        // matters.
        end.SwitchOffset();
        if (!tile.isTapped()) {
            tile.SetDoubleOffsets(end);
        }
    }
    MovingTile(tile, end.AttachmentPoint());
}

void TileMover::ScaleBack() {
    if (const Ref<Tile> tile = std::exchange(_movingPiece, nullptr)) {
        Tweens::Scale(tile->Object(), 1, ScaleBackSeconds);
    }
}

void TileMover::MovingTile(Tile& tile, Vec2 position) {
    _movingPiece = tile;
    tile.SetFinalPosition(position);
    Tweens::MoveLocal(tile.Object(), {position, 0}, MoveSeconds).Then([this] { TileArrival(); });
}

void TileMover::TileArrival() {
    // Unlocked before TryScore, because MoveTile ignores a tile while the lock is held.
    Unlock();
    _movingPiece = nullptr;
    SoundManager::Instance()->PlayEnterTile();
    if (_turnController) {
        _turnController->TryScore();
    }
}

}  // namespace zezavedi::game
