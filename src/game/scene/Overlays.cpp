// What comes and goes during a round: flags, points, the boneyard and the revealed hands.
#include "engine/graphics/CanvasGroup.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "game/players/Player.h"
#include "game/scene/MatchScreen.h"
#include "shell/themes/LayoutVessra.h"
#include "style/Widgets.h"

namespace zezavedi::game {
namespace {

using namespace style;

constexpr Shadow TextShadow{Color::Hex(0x000000, 0.55F), {0, -3}};

constexpr Vec2 FlagSize{180, 60};
// The side of a square that is turned by 45 degrees to form the tip. Half its diagonal is about
// 14, so the tip sticks out further than half the side.
constexpr float FlagTip = 20;
constexpr Shape FlagShape{
    .Radius = 22, .Fill = Colors::Ivory, .DropShadow = {Color::Hex(0x000000, 0.35F), {}, 10}};

/// A speech bubble whose tip is at the object's position. Its text undoes the mirroring of its seat.
SceneObject& AddPassFlag(SceneObject& canvas, std::string name, Vec2 anchor, Vec2 position, int seat) {
    SceneObject& flag = AddBox(canvas, std::move(name), Around(anchor, position, {}));
    // At scale zero the flag is present but cannot be seen, until something scales it up.
    flag.SetLocalScale(0);
    SceneObject& bubble =
        AddShape(flag, "Bubble", FlagShape, At(Anchor::Bottom, {0, FlagTip / 2}, FlagSize)).Object();
    // Has the same ivory as the bubble, so that the two read as one outline. It is a child of the
    // bubble and moves with it.
    AddShape(bubble, "Tip", {.Radius = 3}, Around(Anchor::Bottom, {}, Vec2(FlagTip)), Colors::Ivory)
        .Object()
        .SetLocalRotation(45);
    // The scale of the seat is put on the label alone; the bubble and its tip get no correction of
    // their own.
    AddLabel(bubble, "Label", StringIds::PassTurn, Fonts::Heading.Colored(Colors::Ink), Fill(Insets::All(8)))
        .Object()
        .SetLocalScale(FlagScales[seat]);
    return flag;
}

// Returns the box without a size, not the label. HandReveal uses it as the anchor for one side's
// hand, and the text hangs from it at a fixed offset, 61 to the left and 6 down.
SceneObject& AddSideLabel(SceneObject& canvas, std::string name, StringIds side, Color color) {
    // Its left edge is in line with that of the first tile below it.
    SceneObject& anchor = AddBox(canvas, std::move(name), Around(Anchor::Left, {}, {}));
    AddLabel(anchor, "Label", side, Fonts::Heading.Colored(color).Aligned(Anchor::Left),
             At(Anchor::Left, {-61, -6}, {320, 44}))
        .SetShadow(TextShadow);
    return anchor;
}

}  // namespace

std::array<Ref<SceneObject>, SeatCount> AddPassFlags(SceneObject& canvas) {
    // Callers index this array by seat, so the entries have to follow the numbering of the seats.
    // The computer's flag also moves down with the unsafe edge: one of 40 puts it at -40 - 208 =
    // -248.
    return {AddPassFlag(canvas, "PassTurnFlagPlayer", Anchor::Center, {0, -217}, HumanSeat),
            AddPassFlag(canvas, "PassTurnFlagCPU1", Anchor::Top, {0, -UnsafeEdges(canvas).Top - 208},
                        ComputerSeat),
            AddPassFlag(canvas, "PassTurnFlagCPU2", Anchor::Left, {140, 0}, LeftSeat),
            AddPassFlag(canvas, "PassTurnFlagCPU3", Anchor::Right, {-140, 0}, RightSeat)};
}

ScoreView AddScoreView(SceneObject& canvas, const Scoreboard& scores, const Tray& tray) {
    // Begins below the unsafe edge, so that the panel and t_score_achor, both placed against the
    // top of this area, move down together.
    SceneObject& area = AddBox(canvas, "Points", Fill({.Top = UnsafeEdges(canvas).Top}));
    SceneObject& panel =
        AddShape(area, "t_score_amount", Shapes::Panel, Around(Anchor::Top, {}, {200, 104})).Object();
    // Hidden by its scale until there are points to show, as the pass flags are.
    panel.SetLocalScale(0);
    Label& amount = AddLabel(panel, "Label", {}, Fonts::Display.Sized(68));
    amount.SetShadow(TextShadow);
    // The view mixes owners: the two scores belong to the scoreboard and the board count to the
    // tray, while the panel, its label and t_score_achor are made here.
    return {.t_score_one = scores.HumanScore,
            .t_score_two = scores.ComputerScore,
            .t_board_count = tray.BoardValue.Count,
            .t_score_amount = panel.Add<CanvasGroup>(),
            .AmountLabel = amount,
            .t_score_achor = AddBox(area, "t_score_achor", Around(Anchor::Top, {115, -56}, {})),
            .canvasUI = canvas};
}

GraveyardScreen& AddBoneyardPanel(SceneObject& canvas, const OpponentRows& opponents, const Tray& tray) {
    // Low enough to leave the middle of the table in view.
    constexpr Vec2 PanelSize{432, 244};
    constexpr Vec2 CellSize{48, 96};
    constexpr float TitleHeight = 50;
    // Seven cells of 48 with six gaps of 5 take 336 + 30 = 366 of the panel's width of 432. A
    // wider cell or another column has to fit into the remaining 66.
    constexpr int Columns = 7;

    // It stands just above the tray, and grows upwards from there.
    SceneObject& root = AddBox(canvas, "GraveyardScreen", At(Anchor::Center, {0, -218}, {}));
    root.SetActive(false);
    // Its centre is half a panel, 122, above the root. A panel moved to the middle of this box
    // thus has its lower edge level with the root, whereas it starts out at HiddenPosition.
    SceneObject& rest = AddBox(root, "Rest", Centered({}, {0, PanelSize.y / 2}));
    SceneObject& panel = AddPanel(rest, "panelView", Centered(PanelSize, GraveyardScreen::HiddenPosition));
    // Both titles are laid into the same strip at the top of the panel, on top of each other. The
    // screen gets them separately, one for the human's draw and one for the computer's.
    const auto addTitle = [&panel](std::string name, StringIds text) -> SceneObject& {
        return AddLabel(panel, std::move(name), text, Fonts::Title.Sized(26),
                        FromTop(4, TitleHeight, Sizes::Padding))
            .Object();
    };
    // Leaves out the strip of the title and a margin below: 244 - 50 - 14 = 180 remain for the
    // tiles.
    SceneObject& frame = AddBox(panel, "img_graveyard", Fill({.Top = TitleHeight, .Bottom = 14}));
    // The negative spacing pushes the rows 2 into each other, so two rows take 96 + 96 - 2 = 190.
    const GridSettings grid{.CellSize = CellSize,
                            .Spacing = {5, -2},
                            .Alignment = Anchor::Center,
                            .Constraint = GridConstraint::FixedColumnCount,
                            .ConstraintCount = Columns};

    auto& screen = root.Add<GraveyardScreen>(
        GraveyardView{.img_graveyard = frame,
                      .graveyardHolder = AddBox(frame, "graveyardHolder").Add<GridLayout>(grid),
                      .HumanTitle = addTitle("Prompt", StringIds::DrawFromBoneyard),
                      .ComputerTitle = addTitle("Title", StringIds::Boneyard),
                      .t_boneyard_count = tray.Boneyard.Count,
                      .playerHand = tray.DrawTarget,
                      .enemyHand = opponents.DrawTarget,
                      .canvasUI = canvas,
                      .handAnchor = tray.Scroller->Content()});
    // A member of the screen itself and not of the view, so it can only be set once the component
    // exists.
    screen.panelView = panel;
    return screen;
}

HandReveal& AddHandReveal(SceneObject& canvas, const Tray& tray) {
    // On a tall screen the hands keep their width, and stay clear of the notch and the footer.
    SceneObject& layer = AddBox(canvas, "CanvasLayerZero", Centered({canvas.Size().x, ReferenceSize.y}));
    Label& total = AddLabel(layer, "FinalTotalText", {}, Fonts::Title.Sized(44),
                            Centered({canvas.Size().x - 2 * Sizes::Padding, 64}, {0, -66}));
    total.SetShadow(TextShadow);
    // Red stands for the bot and blue for the human, as on the scoreboard's plates. The tray is
    // passed as its CanvasGroup, and so as a whole.
    return layer.Add<HandReveal>(
        RevealView{.upperAnchorForTeamPlayerShowHandsAnimation =
                       AddSideLabel(layer, "UpperSide", StringIds::Bot, LayoutVessra::red_Vessra),
                   .bottomAnchorForTeamPlayerShowHandsAnimation =
                       AddSideLabel(layer, "BottomSide", StringIds::You, LayoutVessra::blue_Vessra),
                   .FinalTotalText = total,
                   .Tray = tray.Root});
}

}  // namespace zezavedi::game
