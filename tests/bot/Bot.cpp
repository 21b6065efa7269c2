/*
 * Turns the state of the running match into pointer events, one decision per step. A step first
 * goes back from whatever has captured the input; otherwise it dismisses a result, draws from the
 * boneyard or plays a tile. Gestures run their own frames, so a step that made one runs no further
 * frame. The choice of tile, of end and of tap or drag comes from the bot's random source.
 */
#include "bot/Bot.h"

#include <algorithm>

#include "bot/Match.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "game/board/Zoom.h"
#include "game/flow/TurnController.h"
#include "game/input/ButtonGraveyard.h"
#include "game/input/GraveyardScreen.h"
#include "game/players/Player.h"
#include "game/rules/TileChecker.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/results/FinalMatchScreen.h"

namespace zezavedi::test {

using namespace game;

namespace {

constexpr int StepsPerDrag = 5;
/// A tile nearer than this to the screen's edge is scrolled towards the middle first.
constexpr float ReachMarginPixels = 20;
constexpr float ScrollPixels = 300;

Vec2 CentreOf(const SceneObject& object) {
    return LocalToScreen(object, object.LocalRect().Center());
}

/// As near to the end's tile as the play area allows.
Vec2 AimAt(const Face& end) {
    const Rect area = Zoom::PlayAreaOnScreen();
    // The inset of one pixel keeps the point off the area's border.
    return glm::clamp(CentreOf(end.MyTile().Object()), area.Min() + 1.0F, area.Max() - 1.0F);
}

}  // namespace

void Bot::Step() {
    const Managers* all = FindMatch();
    if (Input::IsCaptured()) {
        // Something of the phone's, such as an ad, lies over the game.
        InputFeed::Back();
    } else if (all && Act(*all)) {
        return;
    }
    _runFrame();
}

// The condition is tested before the deadline, so one that holds already costs no step. Time is
// looked at only between steps, so the last step may run past the limit.
bool Bot::PlayUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadline = Time::UnscaledNow() + limitSeconds;
    while (!condition()) {
        if (Time::UnscaledNow() > deadline) {
            return false;
        }
        Step();
    }
    return true;
}

// True means that a gesture has been made and has run its frames; on false the caller still has to
// run one.
bool Bot::Act(const Managers& all) {
    const TurnController& turns = *all.turnController;
    if (turns.IsGameOver()) {
        return DismissResult(all);
    }
    return turns.isPlayer() && !turns.isLocked() &&
           (all.graveyardScreen->IsShowing() ? Draw(all) : Play(all));
}

bool Bot::DismissResult(const Managers& all) {
    const Button& nextRound = *dynamic_cast<FinalMatchScreenVessra&>(*all.finalMatchScreen).continueButton;
    const Button& nextMatch = *dynamic_cast<FinalGameScreenVessra&>(*all.finalGameScreen).continueButton;
    // A result that the bot is told to leave alone becomes null here and is passed over.
    for (const Button* button :
         {StartsNextRound ? &nextRound : nullptr, StartsNextMatch ? &nextMatch : nullptr}) {
        if (button && button->AcceptsInput()) {
            Tap(CentreOf(button->Object()));
            return true;
        }
    }
    return false;
}

bool Bot::Draw(const Managers& all) {
    const GraveyardScreen& panel = *all.graveyardScreen;
    // Positions are measured once per gesture, so the bot holds off until the panel rests at its
    // origin.
    if (panel.IsLocked() || panel.panelView->AnchoredPosition() != Vec2()) {
        return false;
    }
    const Vec2 tile = CentreOf(Pick(panel.Object().GetAllInChildren<ButtonGraveyard>())->Object());
    Toss() ? Tap(tile) : Drag(tile, CentreOf(*panel.View().playerHand));
    return true;
}

bool Bot::Play(const Managers& all) {
    std::vector<const ButtonTile*> legal;
    for (const Ref<ButtonTile>& button : all.players[HumanSeat]->GetHand().Buttons()) {
        if (button->AcceptsInput() && button->IsPlayableTile()) {
            legal.push_back(button.Get());
        }
    }
    if (legal.empty()) {
        return false;
    }
    const ButtonTile& button = *Pick(legal);
    // Scrolling takes up the whole step; the next step picks a tile afresh, perhaps another one.
    if (ScrollTowards(button)) {
        return true;
    }

    std::vector<Face*> ends = all.tileChecker->GetTail();
    std::erase_if(ends, [&button](const Face* end) { return !button.Piece().GetPips().Shows(end->Value()); });
    // With no matching end, as on an empty table, the middle of the play area is the target.
    const Vec2 target = ends.empty() ? Zoom::PlayAreaOnScreen().Center() : AimAt(*Pick(ends));
    const Vec2 tile = CentreOf(button.Object());
    if (Toss()) {
        Tap(tile);
        Tap(target);
    } else {
        // Straight up first, or the drag would scroll the hand.
        InputFeed::PointerDown(tile);
        InputFeed::PointerMove(tile + Vec2(0, 2 * IDragHandler::StartThresholdPixels));
        InputFeed::PointerMove({tile.x, Zoom::PlayAreaOnScreen().Center().y});
        _runFrame();
        InputFeed::PointerUp(target);
        _runFrame();
    }
    return true;
}

bool Bot::ScrollTowards(const ButtonTile& button) {
    const Vec2 tile = CentreOf(button.Object());
    if (tile.x > ReachMarginPixels && tile.x < Screen::Size().x - ReachMarginPixels) {
        return false;
    }
    const Vec2 grip{Screen::Size().x / 2, tile.y};
    // The pointer pulls towards the far side: on a screen 1000 wide, a tile at x 10 makes it go
    // from 500 to 800, and one at 990 from 500 to 200.
    Drag(grip, grip + Vec2(tile.x < grip.x ? ScrollPixels : -ScrollPixels, 0));
    return true;
}

void Bot::Tap(Vec2 point) {
    InputFeed::PointerDown(point);
    _runFrame();
    InputFeed::PointerUp(point);
    _runFrame();
}

void Bot::Drag(Vec2 from, Vec2 to) {
    InputFeed::PointerDown(from);
    _runFrame();
    for (int step = 1; step <= StepsPerDrag; ++step) {
        // The first move already leaves the start and the last one lands on the end: from 0 to 300
        // they go to 60, 120, 180, 240 and 300.
        InputFeed::PointerMove(glm::mix(from, to, static_cast<float>(step) / StepsPerDrag));
        _runFrame();
    }
    InputFeed::PointerUp(to);
    _runFrame();
}

}  // namespace zezavedi::test
