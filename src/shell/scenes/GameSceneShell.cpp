/*
 * Builds the panels and decorations that surround the board in the game scene, and returns the
 * three screens that the game has to show: the round's result, the match's result and the question
 * about leaving. The layout object comes first, as the utility panels need the layout and the
 * round's result its background. The utility panels come before the header buttons and the
 * results, which are handed references to them.
 */
#include "shell/scenes/GameSceneShell.h"

#include "engagement/crosspromo/moregames/UiMoreGamesIconsPanel.h"
#include "game/board/Zoom.h"
#include "game/flow/Game.h"
#include "shell/bridge/Banners.h"
#include "shell/notch/ScreenAdjusters.h"
#include "shell/panels/LeaveGameScreen.h"
#include "shell/themes/LayoutVessra.h"
#include "shell/views/Frames.h"
#include "shell/views/Scenery.h"
#include "shell/views/Views.h"

namespace zezavedi::game {

using namespace style;

namespace {

constexpr float HeaderHeight = 116;

/// The shade behind the scores.
void AddHeaderStrip() {
    SceneObject& canvas = AddCanvas("CanvasHeader", Layers::Screen, CanvasFit::Height).Object();
    // The strip grows by the unsafe edge: with 40 units at the top it is 116 + 40 = 156 high,
    // which leaves the usual height below the notch.
    const Placement strip = FromTop(0, HeaderHeight + UnsafeEdges(canvas).Top);
    auto& adjuster = canvas.Add<NotchCanvasUIGame>();
    adjuster.HeaderImageWide = AddShape(canvas, "Header", {.Fill = Colors::Shade}, strip);
    // Darker at the top, where the status bar is.
    adjuster.HeaderImageNarrow =
        AddShape(canvas, "NotchHeader", {.Fill = Colors::Backdrop, .FillBottom = Colors::Shade}, strip);
    // Both images have the same placement, so only one may show; the wide one is the default.
    adjuster.HeaderImageNarrow->Object().SetActive(false);
    AddRule(canvas, strip.SizeDelta.y, 0);
}

void AddHeaderButtons(Game& game, Settings& settings) {
    constexpr Vec2 Size{64, 64};
    constexpr Vec2 Margin{16, 14};
    SceneObject& canvas = AddCanvas("CanvasHeaderButtons", Layers::Panels, CanvasFit::Height).Object();
    SceneObject& bar = AddBox(canvas, "Buttons");
    auto& adjuster = bar.Add<NotchAdjuster>();
    adjuster.myTransform = bar;
    // Negative is downwards, as in the buttons' offsets below: an unsafe edge of 40 gives -40.
    adjuster.moveDownY = -UnsafeEdges(canvas).Top;

    // Both buttons sit 16 in from their side and 14 down from the top. The right one negates the
    // whole margin, because from a right anchor inwards is negative too.
    Button& leave =
        AddIconButton(bar, "Leave", Icons::Home, At(Anchor::TopLeft, {Margin.x, -Margin.y}, Size));
    leave.Clicked.Add(game, [&game] { game.LoadMenu(); });
    MakeSettingsButton(
        AddIconButton(bar, "OpenSettings", Icons::Settings, At(Anchor::TopRight, -Margin, Size)).Object(),
        settings);
}

LeaveGameScreen& AddLeaveQuestion(SceneObject& canvas) {
    const Question question(
        canvas, "LeaveQuestion", Icons::Home,
        {StringIds::QuitGame, StringIds::AskToQuit, StringIds::QuitGame, StringIds::Continue});
    auto& screen = question.Root.Add<LeaveGameScreen>();
    screen.panelVew = question.View;
    // The question's primary button is the one that stays in the match, and the secondary one
    // leaves it, in keeping with the order of the texts above.
    screen.Leave = question.Secondary;
    screen.Continue = question.Primary;
    return screen;
}

}  // namespace

ShellScreens AddShellToGameScene(const GameSceneParts& parts) {
    SceneObject& object = SceneObject::Create("Layout");
    auto& layout = object.Add<LayoutVessraGame>();
    layout.img_background = AddTable();

    auto& banners = object.Add<BannersGame>();
    // The banners work on parts that the scene has already built, so those must exist before this
    // call.
    banners.parentCanvas = parts.CanvasUI;
    banners.anchor_buttons = parts.AnchorButtons;
    banners.passturnflag = parts.PassTurnFlag;
    banners.zoom = parts.BoardCamera;

    // The match result opens the settings, and the back key asks its question over either.
    SceneObject& results = AddCanvas("CanvasResults", Layers::Panels + 1).Object();
    engagement::AddMoreGamesStrip(Layers::Panels + 2);
    results.Add<engagement::MoreGamesCloser>();
    // One set of utility panels is shared by the settings button and both results, so a result
    // puts away the same panels that the button opened.
    const UtilityPanels panels = AddUtilityPanels(layout, Host::Game, Layers::Panels + 3);
    AddHeaderStrip();
    AddHeaderButtons(parts.TheGame, *panels.settings);
    // The results share a canvas, while the question has its own on the highest layer used here,
    // four above the panels.
    return {AddRoundResult(results, parts.TheGame, panels, layout.img_background->Object()),
            AddMatchResult(results, parts.TheGame, panels),
            AddLeaveQuestion(AddCanvas("CanvasLeave", Layers::Panels + 4).Object())};
}

}  // namespace zezavedi::game
