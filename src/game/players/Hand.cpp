/*
 * Keeps two lists for a seat, the tiles and the buttons that show them, and adds to both in
 * CreateButtonWhenDraw, which dealing, restoring and drawing all go through. SetupManager has to
 * come before FillHand, which takes its tiles from the tile manager. Where a new button lands is
 * left to SetDrewTileParent in the derived hands. The human's passes it to a scroller, which
 * RefreshButtonsPositions turns on or off.
 */
#include "game/players/Hand.h"

#include "engine/tween/Tween.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/input/ButtonGraveyard.h"
#include "game/input/ScrollMiddle.h"
#include "game/model/Seats.h"
#include "game/model/TileManager.h"

namespace zezavedi::game {
namespace {

constexpr int FullHandSize = 14;
constexpr int TwoSeatHandSize = 7;
constexpr int FourSeatHandSize = 5;

constexpr Vec3 OutOfSight{-1000, 0, 0};
/// In world units.
constexpr float WaitingDistance = 40;
constexpr float WaitingStep = 0.7F;

constexpr std::size_t MostTilesWithoutScrolling = 9;
constexpr float RowReturnSeconds = 0.2F;

int StartingAmount() {
    // The full hand goes before the number of seats, so it gives 14 tiles at a table for two or
    // four.
    if (Board::FullHand()) {
        return FullHandSize;
    }
    return Game::CurrentState().is4Players ? FourSeatHandSize : TwoSeatHandSize;
}

}  // namespace

Hand::Hand(int seat, SceneObject& row, SceneObject& canvasUI, ButtonTemplate buttonTemplate)
    : _seat(seat), _anchorButtons(row), _canvasUI(canvasUI), _buttonTemplate(std::move(buttonTemplate)) {}

void Hand::SetupManager(Board& board, TileManager& tileManager) {
    _board = board;
    _tileManager = tileManager;
}

void Hand::FillHand() {
    // Only the tiles are cleared here. Buttons of an earlier round must be gone by now, or the two
    // lists no longer match.
    _pieces.clear();
    const MatchState& round = Game::CurrentState().currentMatch;
    round.started ? LoadTiles(round) : GetStartingTiles();
}

void Hand::LoadTiles(const MatchState& round) {
    for (const int id : Untagged(round.HandOf(_seat))) {
        CreateButton(*_tileManager->GetTileById(id));
    }
}

void Hand::GetStartingTiles() {
    for (int dealt = 0; dealt < StartingAmount(); ++dealt) {
        // Without a tile to give, the turn is skipped and the hand stays smaller.
        if (Tile* tile = _tileManager->GetTile()) {
            CreateButton(*tile);
        }
    }
}

void Hand::MoveHandUp() {
    MoveHand(WaitingDistance);
}

void Hand::MoveHandDown() {
    MoveHand(-WaitingDistance);
}

void Hand::MoveHand(float y) {
    for (std::size_t index = 0; index < _pieces.size(); ++index) {
        // The index sets the place, so the fourth tile lies at x = 3 * 0.7 = 2.1.
        _pieces[index]->Object().SetLocalPosition({static_cast<float>(index) * WaitingStep, y, 0});
    }
}

std::vector<Pips> Hand::ButtonPips() const {
    std::vector<Pips> pips;
    for (const Ref<ButtonTile>& button : _buttons) {
        pips.push_back(button->Piece().GetPips());
    }
    return pips;
}

std::vector<Pips> Hand::PiecePips() const {
    std::vector<Pips> pips;
    for (const Ref<Tile>& tile : _pieces) {
        pips.push_back(tile->GetPips());
    }
    return pips;
}

ButtonTile& Hand::CreateButtonWhenDraw(Tile& tile) {
    ButtonTile& button = _buttonTemplate(tile, *_canvasUI);
    button.Object().SetLocalPosition(OutOfSight);
    if (_seat != HumanSeat) {
        button.ShowBack();
    }
    _pieces.emplace_back(tile);
    _buttons.emplace_back(button);
    return button;
}

void Hand::CreateButton(Tile& tile) {
    SetDrewTileParent(CreateButtonWhenDraw(tile));
}

bool Hand::DrawTileCPU() {
    Tile* tile = _board->DrawTile();
    if (tile) {
        ButtonTile& button = CreateButtonWhenDraw(*tile);
        // The tile already counts as held, in both lists. Only the button's place in the row waits
        // for the flight to end.
        Tweens::After(button, ButtonGraveyard::FlightSeconds, [this, &button] { SetDrewTileParent(button); });
    }
    return tile != nullptr;
}

void Hand::RemoveButton(ButtonTile& button) {
    // Both lists are searched by what the button refers to, so it is destroyed last.
    std::erase(_pieces, &button.Piece());
    std::erase(_buttons, &button);
    button.Object().Destroy();
}

void Hand::DisableButtons() {
    for (const Ref<ButtonTile>& button : _buttons) {
        button->CheckPlayable(true);
    }
}

void Hand::DestroyAllButtons() {
    // The list is emptied before the first button is destroyed, so it never holds a destroyed one.
    // The tiles stay for the count.
    for (const Ref<ButtonTile>& button : std::exchange(_buttons, {})) {
        button->Object().Destroy();
    }
}

HandPlayer::HandPlayer(ScrollMiddle& row, SceneObject& canvasUI, ButtonTemplate buttonTemplate)
    : Hand(HumanSeat, row.Object(), canvasUI, std::move(buttonTemplate)), _scroller(row) {}

void HandPlayer::SetDrewTileParent(ButtonTile& button) {
    _scroller->AddTile(button.Object());
    // Dealt tiles set this too, so the first refresh after a deal also scrolls to the last tile.
    _hasNewTile = true;
}

void HandPlayer::RemoveButton(ButtonTile& button) {
    // The scroller has to let go of the button while it still exists, as the base class destroys
    // it.
    _scroller->RemoveTile(button.Object());
    Hand::RemoveButton(button);
}

void HandPlayer::RefreshButtonsPositions() {
    // Nine buttons still fit, so the row glides back to its origin and stops scrolling. The tenth
    // turns scrolling on.
    if (Buttons().size() > MostTilesWithoutScrolling) {
        _scroller->Enable();
    } else {
        Tweens::MoveAnchored(GetAnchorButtons(), {}, RowReturnSeconds);
        _scroller->Disable();
    }
    // A player draws until a tile fits, so the one drawn last is the one to be played.
    if (std::exchange(_hasNewTile, false)) {
        _scroller->ShowLast();
    }
}

}  // namespace zezavedi::game
