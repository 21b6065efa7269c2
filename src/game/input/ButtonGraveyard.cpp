/*
 * Makes a face-down boneyard tile that the human can tap or drag to draw, and that also flies to
 * the computer when it draws. A drag moves the button from the panel to the canvas; the release
 * brings it back to measure how far it went, and then it flies to the hand or returns to its
 * place. Both kinds of draw end in FlyTo, which turns input off before the flight.
 */
#include "game/input/ButtonGraveyard.h"

#include "engine/graphics/Image.h"
#include "engine/tween/Tween.h"
#include "game/input/GraveyardScreen.h"
#include "game/input/TileButtons.h"
#include "game/model/TileManager.h"

namespace zezavedi::game {
namespace {

constexpr float ScaleOnPanel = 0.9F;
constexpr float ScaleAtPlayer = 0.7F;
constexpr float ScaleAtComputer = 0.85F;
constexpr float ScaleSeconds = 0.2F;
constexpr float VanishSeconds = 0.5F;

/// A release this near to the button's place is a tap, and one this far from it a draw. Between, it returns.
constexpr float TapDistance = 1;
constexpr float DrawDistance = 100;

}  // namespace

ButtonGraveyard& ButtonGraveyard::Create(GraveyardScreen& graveyard, SceneObject& parent) {
    SceneObject& object = parent.AddChild("ButtonGraveyard");
    object.SetSize(TileButtonSize);
    object.SetLocalScale(ScaleOnPanel);
    object.Add<TileImage>(TileManager::GetBackButton());
    ButtonGraveyard& button = object.Add<ButtonGraveyard>(graveyard);
    // FlyTo disables the button, and the white tint keeps it from changing colour in flight.
    button.SetTints({.Disabled = Color::White()});
    return button;
}

ButtonGraveyard::ButtonGraveyard(GraveyardScreen& graveyard) : _graveyard(graveyard) {}

Vec3 ButtonGraveyard::MoveOntoPanel() {
    _graveyard->FreezeGrid();
    Object().SetParent(_graveyard->View().img_graveyard.Get());
    // The place is remembered the first time only. Later calls find the button somewhere else, and
    // still return the original place.
    if (!_oldPos) {
        _oldPos = Object().LocalPosition();
    }
    return *_oldPos;
}

void ButtonGraveyard::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || _graveyard->IsLocked()) {
        return;
    }
    const GraveyardView& view = _graveyard->View();
    // True for the first move of a drag. The stop on the panel records the place in the panel's
    // coordinates before the canvas becomes the parent.
    if (view.canvasUI != Object().Parent()) {
        Tweens::Cancel(Object());
        MoveOntoPanel();
        Object().SetParent(view.canvasUI.Get());
    }
    FollowMouse(Object(), event.Position, *view.handAnchor);
}

void ButtonGraveyard::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    if (!IsInteractable()) {
        return;
    }
    const Vec3 place = MoveOntoPanel();
    const float distance = glm::distance(Object().LocalPosition(), place);
    // A distance of 0.4 or 150 draws, while 40 sends the button back. An interrupted release or a
    // locked boneyard sends it back at any distance.
    const bool draws = distance < TapDistance || distance > DrawDistance;
    if (draws && !event.IsInterrupted && !_graveyard->IsLocked()) {
        DoAnimationTileToPlayer();
    } else {
        Tweens::MoveLocal(Object(), place, FlightSeconds);
    }
}

void ButtonGraveyard::DoAnimationTileToPlayer() {
    // Locked for the whole flight, so no other button can be drawn before this one arrives.
    _graveyard->Lock();
    FlyTo(*_graveyard->View().playerHand, ScaleAtPlayer, [this] { _graveyard->ClickDrawButton(*this); });
}

void ButtonGraveyard::DoAnimationTileToCPU(Action callback) {
    FlyTo(*_graveyard->View().enemyHand, ScaleAtComputer, [this, callback = std::move(callback)] {
        callback();
        Hide();
    });
}

void ButtonGraveyard::Hide() {
    // Invisible at once, but the object lives on for half a second.
    Object().Get<Image>()->SetColor(Color::Clear());
    Tweens::After(*this, VanishSeconds, [this] { Object().Destroy(); });
}

void ButtonGraveyard::FlyTo(SceneObject& hand, float scale, Action onArrival) {
    // Stops a return flight that may still be moving the button.
    Tweens::Cancel(Object());
    SetInteractable(false);
    _graveyard->FreezeGrid();
    Object().SetParent(&hand);
    Tweens::Scale(Object(), scale, ScaleSeconds);
    Tweens::MoveLocal(Object(), {}, FlightSeconds).Then(std::move(onArrival));
}

}  // namespace zezavedi::game
