// The boneyard panel, from which a blocked player draws. It shows the computer's draws too.
#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "shell/panels/GameScreen.h"

namespace zezavedi {
class GridLayout;
class Label;
}  // namespace zezavedi

namespace zezavedi::game {

class Board;
class ButtonGraveyard;
class TurnController;

struct GraveyardView {
    /// The frame in which a drag is measured, and the grid of buttons that fills it.
    Ref<SceneObject> img_graveyard;
    Ref<GridLayout> graveyardHolder;
    /// The title asks the human to draw, and only names the boneyard while the computer does.
    Ref<SceneObject> HumanTitle;
    Ref<SceneObject> ComputerTitle;
    Ref<Label> t_boneyard_count;
    /// Where drawn tiles fly to.
    Ref<SceneObject> playerHand;
    Ref<SceneObject> enemyHand;
    /// A dragged button hangs under the canvas, and never goes below the human's row.
    Ref<SceneObject> canvasUI;
    Ref<SceneObject> handAnchor;
};

class GraveyardScreen final : public GameScreen {
public:
    /// Where the panel waits, off the screen.
    static constexpr Vec2 HiddenPosition{700, 0};

    explicit GraveyardScreen(GraveyardView view) : _view(std::move(view)) {}

    void SetupManager(Board& board, TurnController& turnController);
    /// Puts the panel away at once, and fills it for the round.
    void CreateButtons();

    /// For the human to draw.
    void Appear(Action afterShowAction = {}) override;
    /// For the computer's draws; calls back once the panel is in place.
    void AppearBlocked(Action callback);
    void Hide() override;
    bool IsShowing() const { return _showing; }

    int ButtonCount() const { return static_cast<int>(_buttonsGraveyard.size()); }
    /// Has the last button fly to the computer's hand.
    void PlayAnimationToCPU(Action callback);

    // For the buttons.
    const GraveyardView& View() const { return _view; }
    /// While it is locked no draw begins.
    bool IsLocked() const { return _locked; }
    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }
    /// Leaves every button where it is from now on, so that a drawn one leaves a gap.
    void FreezeGrid();
    void ClickDrawButton(ButtonGraveyard& button);

private:
    // Unlike the other panels, this one leaves the footer ad alone.
    void OnEnable() override {}
    void OnDisable() override {}

    void SlideIn(bool forHuman, Action onArrival);
    void RefreshGraveyardCount();
    /// Brings the last buttons into view when they are too many for their frame.
    void PushScrollerToRight();

    GraveyardView _view;
    Ref<Board> _board;
    Ref<TurnController> _turnController;
    std::vector<Ref<ButtonGraveyard>> _buttonsGraveyard;
    bool _locked = false;
    bool _showing = false;
};

}  // namespace zezavedi::game
