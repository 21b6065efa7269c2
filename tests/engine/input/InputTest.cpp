/*
 * Sends taps, drags, moves and back presses to small scenes and checks which objects hear of them,
 * in what order, and what polling through Input reports. Record turns an object's pointer events
 * into lines such as "A down" in one shared list, and Heard hands that list over and empties it,
 * so a check covers what happened since the last call. User plays whole gestures, while input
 * given to InputFeed directly waits for RunFrames.
 */
#include <fmt/format.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lies within the default square of 200 in the bottom left corner. Outside misses that square but
// still hits one of 1000.
constexpr Vec2 Inside{50, 50};
constexpr Vec2 Outside{900, 900};

class InputTest : public EngineTest {
protected:
    /// A square in the bottom left corner of its parent.
    static SceneObject& AddSquare(SceneObject& parent, const std::string& name, float size = 200) {
        SceneObject& square = parent.AddChild(name);
        square.Place(Anchor::BottomLeft, {}, Vec2(size));
        // The image is what a touch can hit; the tests further down take touches away from it to
        // let them through.
        square.Add<Image>();
        return square;
    }

    PointerEvents& Record(SceneObject& object) {
        auto& events = object.Add<PointerEvents>();
        const auto record = [&](Event<const PointerEvent&>& event, std::string_view what) {
            event.Add(Scope,
                      [this, line = fmt::format("{} {}", object.Name(), what)](const PointerEvent& data) {
                          _heard.push_back(data.IsInterrupted ? line + " interrupted" : line);
                      });
        };
        record(events.Down, "down");
        record(events.Up, "up");
        record(events.Clicked, "click");
        record(events.DragBegan, "begin");
        record(events.Dragged, "drag");
        record(events.DragEnded, "end");
        return events;
    }

    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    /// The name of the object that a tap reaches.
    std::string Tapped(Vec2 point) {
        User.Tap(point);
        const std::vector<std::string> heard = Heard();
        // Takes the first word of the first line heard, so an object's name must not contain a
        // space. Empty if no recorded object was reached.
        return heard.empty() ? "" : heard.front().substr(0, heard.front().find(' '));
    }

    Ui User{TheEngine};
    SceneObject& Root = Canvas::Create("Canvas").Object();

private:
    std::vector<std::string> _heard;
};

TEST_F(InputTest, APressBecomesADragOnlyPastTheThreshold) {
    Record(AddSquare(Root, "A"));

    User.Drag(Inside, Inside + Vec2(9, 0));
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up", "A click"));

    // Two moves give two drags, the first of them right after the begin. The release at 70, 50 is
    // still over the square, so a click is heard although there was a drag; the release at Outside
    // below brings none.
    User.Drag(Inside, Inside + Vec2(20, 0), 2);
    EXPECT_THAT(Heard(), ElementsAre("A down", "A begin", "A drag", "A drag", "A up", "A click", "A end"));

    User.Drag(Inside, Outside, 1);
    EXPECT_THAT(Heard(), ElementsAre("A down", "A begin", "A drag", "A up", "A end"));
}

TEST_F(InputTest, ADragOfAnAncestorTakesThePressFromAButton) {
    SceneObject& panel = AddSquare(Root, "Panel");
    Record(panel);
    auto& button = AddSquare(panel, "Button").Add<Button>();
    // Lies on top of the button and takes the hit, so the tap shows that a click on a child
    // reaches the button above it in the tree.
    AddSquare(button.Object(), "Icon");
    int clicks = 0;
    button.Clicked.Add(Scope, [&] { ++clicks; });

    User.Tap(Inside);
    EXPECT_EQ(clicks, 1);

    User.Down(Inside);
    EXPECT_TRUE(button.IsPressed());
    User.Move(Inside + Vec2(30, 0));
    EXPECT_FALSE(button.IsPressed());
    // The pointer is back over the button, yet no click follows, since the panel's drag has taken
    // the press. Returning from 30 units away is what brings the panel its second drag.
    User.Up(Inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Heard(), ElementsAre("Panel begin", "Panel drag", "Panel drag", "Panel end"));
}

TEST_F(InputTest, TheTopmostGraphicThatTakesTouchesIsHit) {
    // Made before the canvas called Later, so its SortingOrder and not the order of creation puts
    // it on top.
    SceneObject& upper = Canvas::Create("Upper", {.SortingOrder = 1}).Object();
    Record(AddSquare(Canvas::Create("Later").Object(), "Back"));
    SceneObject& holder = upper.AddChild("Holder");
    holder.Place(Anchor::BottomLeft, {}, Vec2(100));
    SceneObject& front = AddSquare(holder, "Front");
    Record(front);
    // This point is outside the holder of 100 but inside its child of 200: a parent's size does
    // not limit where a child is hit until the ClipMask below is added.
    EXPECT_EQ(Tapped({150, 150}), "Front");

    holder.Add<ClipMask>();
    EXPECT_EQ(Tapped({150, 150}), "Back");
    EXPECT_EQ(Tapped(Inside), "Front");

    holder.Add<CanvasGroup>().SetBlocksTouches(false);
    EXPECT_EQ(Tapped(Inside), "Back");

    // Touches are let back in for the whole group, so that the image alone is the reason for the
    // last result.
    holder.Get<CanvasGroup>()->SetBlocksTouches(true);
    front.Get<Image>()->SetTouchable(false);
    EXPECT_EQ(Tapped(Inside), "Back");
}

TEST_F(InputTest, HandlersMayMoveDestroyAndThrow) {
    SceneObject& square = AddSquare(Root, "A");
    PointerEvents& events = Record(square);
    // Record added its handlers first, so "A down" is in the list before this one throws. The
    // press goes on regardless.
    events.Down.Add(Scope, [](const PointerEvent&) { throw std::runtime_error("faulty"); });
    events.DragBegan.Add(Scope, [&](const PointerEvent&) { square.SetParent(&Root.AddChild("Elsewhere")); });
    events.Up.Add(Scope, [&](const PointerEvent&) { square.Destroy(); });

    User.Drag(Inside, Inside + Vec2(20, 0), 1);
    User.Tap(Inside);

    // Once destroyed in Up, the square hears no click and no end.
    EXPECT_THAT(Heard(), ElementsAre("A down", "A begin", "A drag", "A up"));
    // A second exception would mean that the tap had still reached the square's Down handler.
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
}

TEST_F(InputTest, HoverFollowsThePointerAndTheScene) {
    auto& button = AddSquare(Root, "Button").Add<Button>();
    User.Move(Inside);
    EXPECT_TRUE(button.IsHovered());

    SceneObject& cover = AddSquare(Root, "Cover");
    // The pointer has not moved; a frame alone has to notice that something now covers the button.
    RunFrames();
    EXPECT_FALSE(button.IsHovered());

    cover.Destroy();
    RunFrames();
    EXPECT_TRUE(button.IsHovered());

    InputFeed::PointerLeave();
    RunFrames();
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(InputTest, PollingSeesEveryOneOfSeveralQuickTapsAndBackKeys) {
    // Everything is queued before the first frame runs. Each frame must then stop after one tap
    // and its back key: if it also took the move that follows, PointerPosition would no longer be
    // the tapped point.
    for (const Vec2 point : {Inside, Outside}) {
        InputFeed::PointerDown(point);
        InputFeed::PointerUp(point);
        InputFeed::Back();
        InputFeed::PointerMove({});
    }
    for (const Vec2 point : {Inside, Outside}) {
        RunFrames();
        EXPECT_TRUE(Input::WasPointerPressedThisFrame());
        EXPECT_TRUE(Input::WasPointerReleasedThisFrame());
        EXPECT_TRUE(Input::WasBackPressedThisFrame());
        EXPECT_EQ(Input::PointerPosition(), point);
    }
    RunFrames();
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
    EXPECT_FALSE(Input::WasBackPressedThisFrame());
}

TEST_F(InputTest, GoingToTheBackgroundEndsAPressWithoutAClick) {
    Record(AddSquare(Root, "A"));
    User.Down(Inside);
    User.Move(Inside + Vec2(20, 0));
    // Drops the lines of the press and the drag, so that the check below starts at the background.
    Heard();

    TheEngine->EnterBackground();
    TheEngine->EnterForeground();
    EXPECT_FALSE(Input::IsPointerPressed());
    // The press has already ended, so this release belongs to none and polling must not report it.
    User.Up(Inside);

    EXPECT_THAT(Heard(), ElementsAre("A up interrupted", "A end interrupted"));
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
}

TEST_F(InputTest, AnOverlayHidesInputFromTheGameEvenTheInputThatClosesIt) {
    Record(AddSquare(Root, "Game", 1000));
    const auto showDialog = [this] {
        SceneObject& dialog = AddSquare(Root, "Dialog");
        // dialog is itself a reference, so the handlers refer to the scene object and stay valid
        // after showDialog returns.
        dialog.Add<Button>().Clicked.Add(dialog, [&dialog] { dialog.Destroy(); });
        Input::Capture(dialog, [&dialog] { dialog.Destroy(); });
    };

    User.Down(Outside);
    // Capturing the input ends the press that the game had already begun, which it hears as an
    // interrupted up.
    showDialog();
    User.Up(Outside);
    EXPECT_THAT(Heard(), ElementsAre("Game down", "Game up interrupted"));

    User.Tap(Outside);
    // This tap destroys the dialog and so ends the capture, but the release that did it must still
    // not show in polling.
    User.Tap(Inside);
    EXPECT_FALSE(Input::IsCaptured());
    EXPECT_FALSE(Input::WasPointerReleasedThisFrame());
    EXPECT_THAT(Heard(), IsEmpty());

    showDialog();
    User.Back();
    EXPECT_FALSE(Input::IsCaptured());
    EXPECT_FALSE(Input::WasBackPressedThisFrame());
}

TEST_F(InputTest, AnOverlayThatOpensBeneathAnotherWaitsForItsTurn) {
    std::string closed;
    for (const auto& [name, order] : {std::pair{"a", 5}, {"b", 5}, {"c", 1}}) {
        SceneObject& overlay = Canvas::Create(name, {.SortingOrder = order}).Object();
        Input::Capture(overlay, [&closed, &overlay] {
            closed += overlay.Name();
            overlay.Destroy();
        });
    }
    for (int press = 0; press < 3; ++press) {
        User.Back();
    }
    // Of a and b, which share order 5, the one opened later closes first. c was opened last but
    // has order 1, so it waits for both.
    EXPECT_EQ(closed, "bac");
}

}  // namespace
}  // namespace zezavedi::test
