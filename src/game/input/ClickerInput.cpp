/*
 * Keeps the one selected tile and brings both ways of playing together. A release over the table
 * reaches the tile's TryToPlay from Update, a dropped tile calls it itself, and both come back to
 * PlayTile, which hands the tile to the turn controller. SetupManager must come first, as even
 * unselecting uses the checker.
 */
#include "game/input/ClickerInput.h"

#include "engine/base/PerLaunch.h"
#include "engine/input/Input.h"
#include "game/board/Zoom.h"
#include "game/flow/TurnController.h"
#include "game/input/ButtonTile.h"
#include "game/rules/TileChecker.h"
#include "shell/settings/Configurations.h"

namespace zezavedi::game {

ClickerInput* ClickerInput::Instance() {
    return PerLaunch<Ref<ClickerInput>>().Get();
}

void ClickerInput::SetupManager(TurnController& turnController, TileChecker& tileChecker) {
    _turnController = turnController;
    _tileChecker = tileChecker;
    PerLaunch<Ref<ClickerInput>>() = this;
}

void ClickerInput::OnStart() {
    Configurations::Instance()->OnToggleMatching.Add(*this, [this](bool) { unselect_tiles(); });
}

void ClickerInput::Update() {
    if (_disableField || !_selectedPiece || !Input::WasPointerReleasedThisFrame()) {
        return;
    }
    const Vec2 point = Input::PointerPosition();
    const Rect table = Zoom::PlayAreaOnScreen();
    // Only the height is compared, so a release at any x counts; `true` spares TryToPlay its own
    // height test.
    if (point.y > table.Min().y && point.y < table.Max().y) {
        _selectedPiece->TryToPlay(point, true);
    }
}

void ClickerInput::Select(ButtonTile& button) {
    unselect_tiles();
    _selectedPiece = button;
}

void ClickerInput::unselect_tiles() {
    // Must come before the selection is cleared, or the tile would keep its tint.
    SetButtonsToWhite();
    _selectedPiece = nullptr;
    ClearAids();
}

/// Only the selected tile is ever tinted.
void ClickerInput::SetButtonsToWhite() {
    if (_selectedPiece) {
        _selectedPiece->ShowSelected(false);
    }
}

void ClickerInput::PlayTile() {
    if (!_selectedPiece || !_selectedPiece->IsPlayableTile() || _turnController->isLocked()) {
        return;
    }
    if (_turnController->isPlayer()) {
        _turnController->TurnPlayer(*_selectedPiece);
        unselect_tiles();
    }
    // Glows and hints go even when it is not the human's turn.
    ClearAids();
}

void ClickerInput::ClearAids() {
    _tileChecker->UnglowAllTiles();
    _tileChecker->ClearHints();
}

}  // namespace zezavedi::game
