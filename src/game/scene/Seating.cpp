// What stays on the screen throughout a round: the scores and the hands.
#include "engine/graphics/CanvasGroup.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "game/input/ScrollMiddle.h"
#include "game/input/SideScrollCPU.h"
#include "game/input/TileButtons.h"
#include "game/model/PlayerConfiguration.h"
#include "game/scene/MatchScreen.h"
#include "shell/themes/LayoutVessra.h"
#include "style/Widgets.h"

namespace zezavedi::game {
namespace {

using namespace style;

/// The header's two corners belong to the buttons for leaving and for the settings.
constexpr float CornerWidth = 92;
constexpr float WidestScoreboard = 460;
constexpr float PlateGap = 10;

/// Distances from the top of the safe area.
constexpr float PlatesTop = 14;
constexpr float PlateHeight = 64;
// Clears the plates, which end at 14 + 64 = 78.
constexpr float ModeCaptionTop = 82;
// The mode's caption ends at 82 + 30 = 112, which leaves 50 for the upper half of the scaled
// tiles.
constexpr float ComputerRowCentre = 162;

constexpr float OpponentScale = 0.6F;
// Measured before scaling, as the row's parent carries the scale. At 0.6 the second row lies 128 *
// 0.6 = 76.8 below the first.
constexpr float SecondRowDrop = 128;

/// The tray reaches from its top to far below the screen's edge, however high the footer pushes it.
constexpr float TrayHeight = 138;
constexpr float TraySkirt = 400;
constexpr float RowCentre = 66;
// Measured from the tray's lower edge, like RowCentre. Being negative, it puts the counters and
// the turn flag on the skirt, beneath the tiles.
constexpr float StatusCentre = -42;
constexpr Vec2 CounterSize{196, 48};
constexpr Vec2 YourTurnSize{200, 48};
// Half a counter is 98 wide and half the turn flag 100, so 210 - 98 - 100 = 12 stay free between
// them. Widening either means changing this too.
constexpr float CounterShift = 210;

constexpr Shape Plate{.Radius = 18,
                      .Fill = Color::Hex(0x030F14, 0.35F),
                      .FillBottom = Color::Hex(0x030F14, 0.6F),
                      .OutlineWidth = 2};
constexpr Shape TrayShape{.Radius = 28,
                          .Fill = Color::Hex(0x04141A, 0.5F),
                          .FillBottom = Color::Hex(0x020A0D, 0.95F),
                          .OutlineWidth = 2,
                          .Outline = Colors::Hairline,
                          .DropShadow = {Color::Hex(0x000000, 0.22F), {0, 4}, 16}};
constexpr Shape YourTurnShape{.Radius = Shape::Round,
                              .Fill = Buttons::Primary.Top,
                              .FillBottom = Buttons::Primary.Bottom,
                              .DropShadow = {Colors::Gold.WithAlpha(0.35F), {}, 10}};

/// `side` is 0 for the left half of the scoreboard and 1 for the right.
Label& AddPlate(SceneObject& board, std::string scoreName, StringIds owner, Color color, float side) {
    // A copy, since the outline takes the owner's colour and the shared shape has to stay as it
    // is.
    Shape shape = Plate;
    shape.Outline = color.WithAlpha(0.55F);
    const Vec2 size{(board.Size().x - PlateGap) / 2, PlateHeight};
    // The anchor {side, 1} is the board's top left corner for 0 and its top right for 1. Each
    // plate keeps to its outer edge, and the gap is left in the middle: on a board of 460, two
    // plates of (460 - 10) / 2 = 225.
    SceneObject& plate = AddShape(board, "Plate", shape, At({side, 1}, {0, -PlatesTop}, size)).Object();
    AddLabel(plate, "Name", owner, Fonts::Heading.Sized(17).Colored(color), FromTop(4, 22, Sizes::Gap));
    return AddLabel(plate, std::move(scoreName), "0", Fonts::Heading.Sized(32),
                    FromBottom(1, 42, Sizes::Gap));
}

// The row starts without a width and takes it from its tiles: the layout lines them up, and the
// fitter follows their preferred width while the height stays that of a tile. The pivot equals the
// alignment, so a centred row grows to both sides and a left-aligned one away from its start.
SceneObject& AddTileRow(SceneObject& parent, std::string name, Vec2 position, Vec2 alignment) {
    SceneObject& row = AddBox(parent, std::move(name), Centered({0, TileButtonSize.y}, position));
    row.SetPivot(alignment);
    row.Add<RowLayout>(LineSettings{.Spacing = TileButtonGap, .Alignment = alignment});
    row.Add<ContentFitter>(Fit::Preferred, Fit::Unconstrained);
    return row;
}

/// A tile becomes its child as it leaves the boneyard, and must fly over that panel.
SceneObject& AddDrawTarget(SceneObject& parent, std::string name, const Placement& placement) {
    // The target has a canvas of its own at order 11. Its parents and the boneyard panel are on
    // the canvas of the hands, at order 10, so sibling order alone need not settle which is on
    // top.
    return AddBox(parent, std::move(name), placement)
        .Add<Canvas>(CanvasSettings{.SortingOrder = DrawnTilesOrder})
        .Object();
}

// Builds an ordinary horizontal row and turns it by a quarter into a column. The scale sits on the
// edge object and the rotation on the row, so SideScrollCPU, which is added to the row, works in
// unscaled units along the row's own axis.
SideScrollCPU& AddSideRow(SceneObject& canvas, std::string name, bool isOnRight) {
    SceneObject& edge = AddBox(canvas, "SideSeat", Around(isOnRight ? Anchor::Right : Anchor::Left, {}, {}));
    edge.SetLocalScale(OpponentScale);
    SceneObject& row = AddTileRow(edge, std::move(name), {}, Anchor::Left);
    row.SetLocalRotation(isOnRight ? -90 : 90);
    return row.Add<SideScrollCPU>(isOnRight);
}

Counter AddCounter(SceneObject& tray, const std::string& name, StringIds caption, float x, bool shown) {
    constexpr float CountWidth = 48;
    constexpr float Margin = 16;
    Image& well =
        AddShape(tray, "Counter", Shapes::Row, Around(Anchor::Bottom, {x, StatusCentre}, CounterSize));
    // Switches off the background alone. The object and both labels stay, so the references in the
    // returned Counter hold in every mode.
    well.SetEnabled(shown);
    // The caption ends where the number begins: 196 - 16 - (16 + 48) leaves it a width of 116.
    return {AddLabel(well.Object(), name, caption,
                     Fonts::Line.Sized(22).Colored(Colors::Muted).Aligned(Anchor::Left),
                     Fill({.Left = Margin, .Right = Margin + CountWidth})),
            AddLabel(well.Object(), name + "_count", "0",
                     Fonts::Heading.Colored(Colors::Gold).Aligned(Anchor::Right),
                     At(Anchor::Right, {-Margin, 0}, {CountWidth, CounterSize.y}))};
}

void AddHumanRow(SceneObject& holder, Tray& tray) {
    SceneObject& viewport =
        AddBox(holder, "Hand",
               Around(Anchor::Bottom, {0, RowCentre}, {holder.Size().x, TrayHeight + 2 * Sizes::Gap}));
    viewport.Add<Image>(Color::Clear());
    SceneObject& row = AddTileRow(viewport, "buttons_player_middle", {}, Anchor::Center);
    // Ignored by the layout, so this child takes up no place among the tiles and does not widen
    // the row.
    row.AddChild("row_end").Add<LayoutElement>().SetIgnored(true);

    // Has to be set before Row, because ScrollMiddle is constructed with the scroller.
    tray.Scroller = viewport.Add<ScrollView>(row);
    tray.Scroller->Vertical = false;
    tray.Row =
        row.Add<ScrollMiddle>(*tray.Scroller, AddBox(viewport, "limit_left", Around(Anchor::Left, {}, {})));
    // A child of the tray and not of the scrolled row, so it stays put while the hand is scrolled.
    // It has the same shift as the boneyard's counter and thus lies right above it.
    tray.DrawTarget =
        AddDrawTarget(holder, "playerHand", Around(Anchor::Bottom, {CounterShift, RowCentre}, {}));
}

}  // namespace

// Never more than 1, so a wide canvas leaves the parts at their own size. At four fifths of the
// reference width the result is 0.8.
float WidthFit(const SceneObject& canvas) {
    return std::min(1.0F, canvas.Size().x / ReferenceSize.x);
}

Scoreboard AddScoreboard(SceneObject& canvas) {
    // A canvas of 600 gives 600 - 2 * 92 = 416, while one of 720 would give 536 and is held at
    // 460. The board gets no height, as its parts are placed by their distance from its top.
    const float width = std::min(canvas.Size().x - 2 * CornerWidth, WidestScoreboard);
    SceneObject& board =
        AddBox(canvas, "Scoreboard", At(Anchor::Top, {0, -UnsafeEdges(canvas).Top}, {width, 0}));
    return {AddLabel(board, "ModeText", {}, Fonts::Heading.Sized(21).Colored(Colors::Gold),
                     FromTop(ModeCaptionTop, 30)),
            AddPlate(board, "t_score_one", StringIds::You, LayoutVessra::blue_Vessra, 0),
            AddPlate(board, "t_score_two", StringIds::Bot, LayoutVessra::red_Vessra, 1)};
}

OpponentRows AddOpponentRows(SceneObject& canvas) {
    SceneObject& hand = AddBox(canvas, "ComputerHand",
                               Around(Anchor::Top, {0, -UnsafeEdges(canvas).Top - ComputerRowCentre}, {}));
    // Covers both rows and the draw target, which are children of this object. With a fit of 0.8
    // they end up at 0.6 * 0.8 = 0.48.
    hand.SetLocalScale(OpponentScale * WidthFit(canvas));
    return {AddTileRow(hand, "AnchorTop", {}, Anchor::Center),
            AddTileRow(hand, "AnchorTop1", {0, -SecondRowDrop}, Anchor::Center),
            AddDrawTarget(hand, "enemyHand", Centered({})), AddSideRow(canvas, "AnchorLeft", false),
            AddSideRow(canvas, "AnchorRight", true)};
}

Tray AddTray(SceneObject& canvas) {
    const float fit = WidthFit(canvas);
    // The width is divided by the fit and the object then scaled by it, so the tray spans the
    // canvas exactly while its parts shrink. Doing only one of the two would leave it too wide or
    // too narrow on a small canvas.
    SceneObject& root =
        AddBox(canvas, "anchor_buttons", At(Anchor::Bottom, {}, {canvas.Size().x / fit, TrayHeight}));
    root.SetLocalScale(fit);
    // The negative insets let the shape stick out by 4 on either side, which takes the outline of
    // 2 past the canvas, and by 400 at the bottom.
    AddShape(root, "Tray", TrayShape, Fill({.Left = -4, .Right = -4, .Bottom = -TraySkirt}));

    const GameModes mode = PlayerConfiguration::GetGameMode();
    // The references not named here are still empty; the turn flag and AddHumanRow fill them
    // before the tray is returned. MULT_5 shows the backgrounds of both counters, BLOCK of
    // neither, and DRAW only that of the boneyard.
    Tray tray{
        .Root = root.Add<CanvasGroup>(),
        .BoardValue = AddCounter(root, "t_board", StringIds::Board, -CounterShift, mode == GameModes::MULT_5),
        .Boneyard =
            AddCounter(root, "t_boneyard", StringIds::Boneyard, CounterShift, mode != GameModes::BLOCK)};
    tray.YourTurnFlag =
        AddShape(root, "YourTurn", YourTurnShape, Around(Anchor::Bottom, {0, StatusCentre}, YourTurnSize))
            .Object();
    AddLabel(*tray.YourTurnFlag, "Label", StringIds::YourTurn, Fonts::Heading.Sized(26).Colored(Colors::Ink),
             Fill({.Left = Sizes::Gap, .Right = Sizes::Gap}));
    tray.YourTurnFlag->SetActive(false);
    AddHumanRow(root, tray);
    return tray;
}

}  // namespace zezavedi::game
