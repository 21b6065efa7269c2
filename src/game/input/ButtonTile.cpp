/*
 * Turns touches on a hand tile into selection, scrolling of the row, or a lift and a play. A tap
 * goes straight to SelectPiece, while OnDrag picks between the scroller and Lift, and OnEndDrag
 * either plays the tile or sends it home. A lifted tile takes the one placeholder, shared with the
 * other tiles, until its flight back ends. ClickerInput remembers which tile is selected, and its
 * PlayTile does the playing.
 */
#include "game/input/ButtonTile.h"

#include "engine/graphics/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/board/Zoom.h"
#include "game/flow/TurnController.h"
#include "game/input/ClickerInput.h"
#include "game/input/TileButtons.h"
#include "game/model/TextureManager.h"
#include "game/model/TileManager.h"
#include "game/rules/TileChecker.h"
#include "shell/settings/Configurations.h"
#include "shell/themes/LayoutVessra.h"

namespace zezavedi::game {
namespace {

/// A drag that goes more pixels than this sideways scrolls the row, and more than this up lifts the tile.
constexpr float thresholdDragX = 50;
constexpr float thresholdDragY = 80;
constexpr float ReturnSeconds = 0.2F;

constexpr Color colorWhenMatchingEnabled = Color::Hex(0xC8C8C8, 240.0F / 255);
constexpr Color colorWhenMatchingDisabled = Color::White();
constexpr Color FittingEndGlow = Color::Hex(0xFFEB04);

bool MatchingEnabled() {
    return Configurations::Instance()->IsHandMatchingTilesEnabled();
}

}  // namespace

ButtonTile& ButtonTile::Create(Tile& piece, SceneObject& parent, const Surroundings& surroundings) {
    SceneObject& object = parent.AddChild("ButtonTile");
    object.SetSize(TileButtonSize);
    Image& face = object.Add<TileImage>(TextureManager::GetFaceById(piece.Id()));
    SceneObject& sheen = object.AddChild("Sheen");
    sheen.SetActive(false);
    sheen.Stretch();
    sheen.Add<Image>(Sprite("tiles/sheen")).SetTouchable(false);
    return object.Add<ButtonTile>(piece, face, sheen, surroundings);
}

ButtonTile::ButtonTile(Tile& piece, Image& faceImage, SceneObject& sheen, Surroundings surroundings)
    : _piece(piece), _faceImage(faceImage), _sheen(sheen), _around(std::move(surroundings)) {}

// Every enabling starts with touches off; they come on once CheckPlayable runs without force.
void ButtonTile::OnEnable() {
    CheckDisabledColor(MatchingEnabled());
    CheckPlayable(true);
    Selectable::OnEnable();
}

void ButtonTile::OnStart() {
    Configurations::Instance()->OnToggleMatching.Add(*this, [this](bool on) { CheckDisabledColor(on); });
}

// A tile destroyed while lifted would otherwise leave the placeholder as a gap in the row.
void ButtonTile::OnDestroy() {
    ReleasePlaceholder();
}

void ButtonTile::SetPiece(Tile& piece) {
    _piece = piece;
}

void ButtonTile::ShowSelected(bool selected) {
    _faceImage->SetColor(selected ? LayoutManager::green : Color::White());
    _sheen->SetActive(selected);
}

void ButtonTile::ShowBack() {
    NeverGrey();
    _faceImage->SetSprite(TileManager::GetBackButton());
}

void ButtonTile::Reveal() {
    _isMoved = false;
    // The round can end while the tile is flying home, and the end of that flight would put it
    // back into the row at the placeholder's size.
    Tweens::Cancel(Object());
    ReleasePlaceholder();
    CheckPlayable(true);
    NeverGrey();
    _faceImage->SetSprite(TextureManager::GetFaceById(_piece->Id()));
    ShowSelected(false);
    Object().SetSize(TileButtonSize);
}

// This is for good: nothing sets `_greysOut` again, so a later toggle of the setting still gives
// white.
void ButtonTile::NeverGrey() {
    _greysOut = false;
    CheckDisabledColor(false);
}

void ButtonTile::CheckDisabledColor(bool matchingEnabled) {
    TintSet tints = Tints();
    tints.Disabled = matchingEnabled && _greysOut ? colorWhenMatchingEnabled : colorWhenMatchingDisabled;
    tints.Hovered = tints.Pressed = Color::White();
    SetTints(tints);
}

bool ButtonTile::IsPlayableTile() const {
    return _around.Checker->isPlayableTile(*_piece);
}

// With matching on, the checker decides; with it off, any tile can be touched on the human's
// unlocked turn, and its fit is left to TryToPlay.
void ButtonTile::CheckPlayable(bool forceDisable) {
    const TurnController& turns = *_around.Turns;
    const bool usable = !forceDisable && !turns.IsGameOver() &&
                        (MatchingEnabled() ? IsPlayableTile() : !turns.isLocked() && turns.isPlayer());
    SetInteractable(usable);
    _faceImage->SetTouchable(usable);
}

void ButtonTile::OnPointerClick(const PointerEvent& event) {
    SelectPiece(event.Position);
}

void ButtonTile::OnDragPossible(const PointerEvent& event) {
    _around.Scroller->OnDragPossible(event);
}

void ButtonTile::OnBeginDrag(const PointerEvent& event) {
    _around.Scroller->OnBeginDrag(event);
    _startPos = _dragPoint = event.Position;
}

// Going 60 pixels across and 20 up scrolls, and 90 up from there still scrolls, as `_scrolled`
// bars the lift. Back at 30 across it is cleared, and the next event can lift.
void ButtonTile::OnDrag(const PointerEvent& event) {
    const Vec2 distance = glm::abs(event.Position - _startPos);
    if ((distance.y > thresholdDragY || _isMoved) && !_scrolled) {
        Lift(event.Position);
        return;
    }
    _scrolled = distance.x > thresholdDragX;
    if (_scrolled) {
        _around.Scroller->OnDrag(event);
    } else {
        LetGoOfTile();
        SelectPiece(event.Position);
    }
}

void ButtonTile::OnEndDrag(const PointerEvent& event) {
    _around.Scroller->OnEndDrag(event);
    _scrolled = false;
    // A dropped tile flies on from where it is, not from where it was picked up.
    _staticPosition = event.Position;
    // A tile brought back near its starting height is not played: picked up at y 100 and dropped
    // at 170 it has moved 70, under the 80 needed.
    const bool isLifted = _isMoved && std::abs(event.Position.y - _startPos.y) > thresholdDragY;
    if (isLifted && !event.IsInterrupted && TryToPlay(event.Position, false)) {
        return;
    }
    // SelectPiece ignores a tile that is already selected, as a lifted one is, so it is let go
    // first; the near-end glow then gives way to the plain one.
    LetGoOfTile();
    ResetOldPos();
    SelectPiece(event.Position);
}

void ButtonTile::SelectPiece(Vec2 pointer) {
    _staticPosition = _dragPoint = pointer;
    if (_around.Input->GetSelectedPiece() == this || _around.Turns->IsGameOver()) {
        return;
    }
    // Select clears the last selection's tint, glows and hints, so the new ones must come after
    // it.
    _around.Input->Select(*this);
    CheckPlayable();
    ShowSelected(true);
    select_options();
}

void ButtonTile::LetGoOfTile() {
    _around.Input->unselect_tiles();
}

void ButtonTile::select_options() {
    _around.Checker->GlowTailOptions(*_piece, FittingEndGlow);
    _around.Checker->SetScoreHints(*_piece);
}

void ButtonTile::select_options_near() {
    _around.Checker->GlowNearTailOptions(*_piece, _dragPoint, FittingEndGlow);
    _around.Checker->SetScoreHints(*_piece);
}

// Runs on each drag event beyond the threshold. SetOldPos acts on the first alone, while Select
// wipes the glows so that the nearest end is worked out again from the new `_dragPoint`.
void ButtonTile::Lift(Vec2 pointer) {
    const TurnController& turns = *_around.Turns;
    if ((MatchingEnabled() && !IsPlayableTile()) || turns.isLocked() || turns.IsGameOver()) {
        return;
    }
    SetOldPos();
    _dragPoint = pointer;
    _around.Input->Select(*this);
    select_options_near();
    CheckPlayable();
    FollowMouse(Object(), pointer, _around.Scroller->Content());
}

// PlayTile plays the selected tile, so this one must be selected first. It returns nothing;
// success is read from the button being gone, and the caller must then leave it alone.
bool ButtonTile::TryToPlay(Vec2 point, bool playAnyway) {
    _dragPoint = point;
    if (IsPlayableTile() && (playAnyway || point.y > Zoom::PlayAreaOnScreen().Y)) {
        _around.Input->PlayTile();
    }
    return !IsAlive();
}

void ButtonTile::SetOldPos() {
    if (_isMoved) {
        return;
    }
    // There is one placeholder, and a tile on its way back may still have it.
    for (ButtonTile* other : _around.CanvasUI->GetAllInChildren<ButtonTile>()) {
        other->FinishReturn();
    }
    _isMoved = true;
    _holdsPlaceholder = true;

    SceneObject& placeholder = *_around.button_tile_image;
    placeholder.SetParent(Object().Parent(), Keep::LocalPlacement);
    placeholder.SetSiblingIndex(Object().SiblingIndex());
    placeholder.SetSize(Object().Size());
    SetParentToCanvas();
}

void ButtonTile::SetParentToCanvas() {
    Object().SetParent(_around.CanvasUI.Get());
    Object().SetSize(TileButtonSize);
    // Taken under the canvas, the space in which the flight home moves.
    _inHandPos = Object().LocalPosition();
}

// `_isMoved` drops at the start of the flight, `_holdsPlaceholder` only at its end, so the place
// in the row stays kept meanwhile.
void ButtonTile::ResetOldPos() {
    if (std::exchange(_isMoved, false)) {
        _return = Tweens::MoveLocal(Object(), _inHandPos, ReturnSeconds).Then([this] { SetSiblings(); });
    }
}

void ButtonTile::FinishReturn() {
    if (_return.IsRunning()) {
        _return.Cancel();
        Object().SetLocalPosition(_inHandPos);
        SetSiblings();
    }
}

void ButtonTile::SetSiblings() {
    const SceneObject& placeholder = *_around.button_tile_image;
    Object().SetParent(placeholder.Parent());
    Object().SetSiblingIndex(placeholder.SiblingIndex());
    Object().SetSize(placeholder.Size());
    ReleasePlaceholder();
}

// Does nothing for a tile that does not hold the placeholder, so one tile cannot take away
// another's place.
void ButtonTile::ReleasePlaceholder() {
    if (std::exchange(_holdsPlaceholder, false) && _around.button_tile_image) {
        _around.button_tile_image->SetParent(_around.CanvasUI.Get(), Keep::LocalPlacement);
    }
}

}  // namespace zezavedi::game
