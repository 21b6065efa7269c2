/*
 * Fills the boneyard panel with buttons, slides it in and out, and carries out the human's draws.
 * CreateButtons readies it for a round; Appear or AppearBlocked then slides it in, open to the
 * human or locked for the computer. ClickDrawButton removes the button, takes a tile off the board
 * and decides whether the panel stays.
 */
#include "game/input/GraveyardScreen.h"

#include "engine/graphics/Label.h"
#include "engine/runtime/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroups.h"
#include "game/flow/Board.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/input/ButtonGraveyard.h"

namespace zezavedi::game {
namespace {

constexpr float SlideInSeconds = 0.5F;
constexpr float SlideOutSeconds = 0.35F;

/// Heights over widths. On a tall screen the panel shrinks by as much as the screen is narrower.
constexpr float TallAspect = 1.78F;
constexpr float DesignAspect = 1.778F;

}  // namespace

void GraveyardScreen::SetupManager(Board& board, TurnController& turnController) {
    _board = board;
    _turnController = turnController;
    // At 1000 by 2000 pixels the aspect is 2 and the scale 1.778 / 2 = 0.889; up to 1.78 the panel
    // keeps its size.
    if (const float aspect = Screen::Size().y / Screen::Size().x; aspect > TallAspect) {
        Object().SetLocalScale(DesignAspect / aspect);
    }
}

void GraveyardScreen::CreateButtons() {
    _showing = false;
    Tweens::Cancel(*panelView);
    panelView->SetAnchoredPosition(HiddenPosition);
    Object().SetActive(false);

    for (const Ref<ButtonGraveyard>& button : std::exchange(_buttonsGraveyard, {})) {
        button->Object().Destroy();
    }
    _view.enemyHand->DestroyChildren();
    _view.graveyardHolder->SetEnabled(true);

    const MatchState& round = Game::CurrentState().currentMatch;
    // A round already under way gets back its saved number of buttons.
    const int count = round.started ? round.graveyard_buttons_quant : Board::GetGraveYardQuantity();
    while (ButtonCount() < count) {
        _buttonsGraveyard.emplace_back(ButtonGraveyard::Create(*this, _view.graveyardHolder->Object()));
    }
    RefreshGraveyardCount();
}

void GraveyardScreen::Appear(Action afterShowAction) {
    if (!_showing) {
        GameScreen::Appear(std::move(afterShowAction));
        SlideIn(true, {});
    }
}

void GraveyardScreen::AppearBlocked(Action callback) {
    // The panel is up, so no slide is started whose end could call back.
    if (_showing) {
        callback();
        return;
    }
    GameScreen::Appear();
    SlideIn(false, std::move(callback));
}

void GraveyardScreen::SlideIn(bool forHuman, Action onArrival) {
    _showing = true;
    _locked = !forHuman;
    _view.HumanTitle->SetActive(forHuman);
    _view.ComputerTitle->SetActive(!forHuman);
    for (const Ref<ButtonGraveyard>& button : _buttonsGraveyard) {
        button->SetInteractable(forHuman);
    }
    Tweens::MoveAnchored(*panelView, {}, SlideInSeconds).Then(std::move(onArrival));
}

// `_showing` falls at once, so a second call does nothing, but GameScreen::Hide waits until the
// panel has slid out.
void GraveyardScreen::Hide() {
    if (std::exchange(_showing, false)) {
        // A quick draw can be over before the panel is even in place.
        Tweens::Cancel(*panelView);
        Tweens::MoveAnchored(*panelView, HiddenPosition, SlideOutSeconds).Then([this] {
            GameScreen::Hide();
        });
    }
}

void GraveyardScreen::FreezeGrid() {
    _view.graveyardHolder->SetEnabled(false);
}

void GraveyardScreen::ClickDrawButton(ButtonGraveyard& button) {
    std::erase(_buttonsGraveyard, &button);
    button.Object().Destroy();
    RefreshGraveyardCount();

    _turnController->CallBackGraveyard(*_board->DrawTile());
    PushScrollerToRight();
    // Asked after CallBackGraveyard, since the drawn tile may have ended the block. A player still
    // blocked may draw again, but with no buttons left the panel goes even so.
    if (_buttonsGraveyard.empty() || !_turnController->currentPlayerIsBlocked()) {
        Hide();
    } else if (_showing) {
        Unlock();
    }
}

void GraveyardScreen::PushScrollerToRight() {
    SceneObject& buttons = _view.graveyardHolder->Object();
    // A grid 900 wide in a frame of 700 has an excess of 200 and moves 100 left; if it was
    // centred, its right edge goes from 450 to 350, level with the frame's.
    if (const float excess = buttons.Size().x - _view.img_graveyard->Size().x; excess > 0) {
        buttons.SetAnchoredPosition({-excess / 2, 0});
    }
}

void GraveyardScreen::PlayAnimationToCPU(Action callback) {
    // There must be a button left. It leaves the list at once, so the count falls as the flight
    // begins.
    const Ref<ButtonGraveyard> button = _buttonsGraveyard.back();
    _buttonsGraveyard.pop_back();
    button->DoAnimationTileToCPU(std::move(callback));
    RefreshGraveyardCount();
}

void GraveyardScreen::RefreshGraveyardCount() {
    _view.t_boneyard_count->SetText(std::to_string(ButtonCount()));
}

}  // namespace zezavedi::game
