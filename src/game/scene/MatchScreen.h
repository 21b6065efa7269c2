// The parts of the game scene that lie over the table, from the top of the screen down.
#pragma once

#include <array>

#include "game/flow/HandReveal.h"
#include "game/input/GraveyardScreen.h"
#include "game/model/Seats.h"
#include "game/rules/Score.h"

namespace zezavedi {
class ScrollView;
}

namespace zezavedi::game {

class ScrollMiddle;
class SideScrollCPU;

/// The sorting orders of the canvases, all below that of the shell's panels.
inline constexpr int HandsOrder = 10;
inline constexpr int DrawnTilesOrder = 11;
inline constexpr int RevealOrder = 12;
inline constexpr int TesterOrder = 15;

struct Scoreboard {
    Ref<Label> ModeCaption;
    Ref<Label> HumanScore;
    Ref<Label> ComputerScore;
};

struct OpponentRows {
    Ref<SceneObject> AnchorTop;
    Ref<SceneObject> AnchorTop1;
    /// Where the tiles that the computer draws fly to.
    Ref<SceneObject> DrawTarget;
    Ref<SideScrollCPU> AnchorLeft;
    Ref<SideScrollCPU> AnchorRight;
};

/// A caption and a number.
struct Counter {
    Ref<Label> Caption;
    Ref<Label> Count;
};

/// Holds the human's tiles, with the state of the round beneath them. The footer ad pushes it up.
struct Tray {
    Ref<CanvasGroup> Root;
    Ref<ScrollView> Scroller;
    Ref<ScrollMiddle> Row;
    Ref<SceneObject> DrawTarget;
    Ref<SceneObject> YourTurnFlag;
    Counter BoardValue;
    Counter Boneyard;
};

/// How much a part that was laid out for the reference width must shrink to fit this canvas.
float WidthFit(const SceneObject& canvas);

Scoreboard AddScoreboard(SceneObject& canvas);
OpponentRows AddOpponentRows(SceneObject& canvas);
Tray AddTray(SceneObject& canvas);

/// By seat.
std::array<Ref<SceneObject>, SeatCount> AddPassFlags(SceneObject& canvas);
/// Adds the panel that shows the points of a move.
ScoreView AddScoreView(SceneObject& canvas, const Scoreboard& scores, const Tray& tray);
GraveyardScreen& AddBoneyardPanel(SceneObject& canvas, const OpponentRows& opponents, const Tray& tray);
HandReveal& AddHandReveal(SceneObject& canvas, const Tray& tray);

}  // namespace zezavedi::game
