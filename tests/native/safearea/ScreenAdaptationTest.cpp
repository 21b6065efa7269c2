/*
 * Checks how layouts and input adapt to the screen: notches, footer, rotation, grid columns and
 * the back key. The fixture sets a portrait screen with unsafe edges at top and bottom, and tests
 * then reconfigure it or send footer messages before they read positions back. World bounds are in
 * pixels but anchored positions are in canvas units, so expected numbers differ by the canvas
 * scale. The last two tests use the plain engine fixture, where notches and safe areas come from
 * JSON files.
 */
#include "core/bus/Messages.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/platform/Files.h"
#include "engine/ui/LayoutGroups.h"
#include "native/layout/BackButtonController.h"
#include "native/layout/GridLayoutAdapters.h"
#include "native/safearea/DeviceNotchUtility.h"
#include "native/safearea/SafeAreaBehaviors.h"
#include "native/safearea/SafeAreaRectTransformResizer.h"
#include "native/safearea/SafeAreaTool.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class ScreenAdaptationTest : public ModuleTest {
protected:
    ScreenAdaptationTest() {
        StartModules();
        Screen::Configure({.Width = 1000, .Height = 2000, .UnsafeEdges = {.Top = 120, .Bottom = 80}});
    }

    /// Two pixels to the unit.
    static Canvas& NewCanvas() {
        // 1000 by 2000 pixels over a reference of 500 by 1000 gives the factor of two in both
        // directions.
        return Canvas::Create("canvas", {.Scaler = {.ReferenceResolution = Vec2(500, 1000)}});
    }
};

TEST_F(ScreenAdaptationTest, AFullScreenPanelClearsTheNotchesAndTheFooterEvenWhileThatIsHidden) {
    Canvas& canvas = NewCanvas();
    SceneObject& panel = canvas.Object().AddChild("panel");
    const QvFullscreenRectSafeAreaBehavior behavior(Bus(), canvas, panel);
    Bus().Send(FooterHeightChanged{.NewHeight = 150});
    // Hiding the footer does not give its space back: its 150 pixels stay reserved, here at the
    // top because of `Position`.
    Bus().Send(FooterToggled{.State = FooterState::Hide, .Position = FooterPosition::Top});
    behavior.CompensateForNotches();
    // The second call must change nothing, as the panel is fitted to the edges and not moved by a
    // distance.
    behavior.CompensateForNotches();
    EXPECT_NEAR(panel.WorldBounds().Y, 80, 0.01);
    EXPECT_NEAR(panel.WorldBounds().Max().y, 2000 - 120 - 150, 0.01);
}

TEST_F(ScreenAdaptationTest, ADialogMovesAgainAtEachCallAndWithBothEdgesOnlyForTheTop) {
    Canvas& canvas = NewCanvas();
    SceneObject& dialog = canvas.Object().AddChild("dialog");
    const QvRectSafeAreaBehavior fromBottom(Bus(), canvas, dialog, {.TopNotch = false});
    fromBottom.CompensateForNotches();
    fromBottom.CompensateForNotches();
    // Each call adds the bottom edge again: 80 pixels are 40 units, so two calls give 80. Callers
    // must therefore compensate once per placement.
    EXPECT_FLOAT_EQ(dialog.AnchoredPosition().y, 80);

    QvRectSafeAreaBehavior(Bus(), canvas, dialog).CompensateForNotches();
    // The top edge of 120 pixels pushes the dialog down 60 units from where it stood, 80 - 60 =
    // 20. The bottom edge is left out, which the logged error tells.
    EXPECT_FLOAT_EQ(dialog.AnchoredPosition().y, 20);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(testing::EndsWith("Only the top will be adjusted.")));
}

TEST_F(ScreenAdaptationTest, EveryResizerFollowsTheSafeAreaAndATurnIsAnnouncedOnce) {
    std::vector<SceneObject*> areas;
    for (int count = 0; count < 2; ++count) {
        SceneObject& canvas = NewCanvas().Object();
        areas.push_back(&canvas.AddChild("SafeArea"));
        canvas.Add<SafeAreaRectTransformResizer>();
    }
    int announced = 0;
    SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged().Add(Scope,
                                                                         [&announced] { ++announced; });
    // 80 of 2000 pixels is 0.04. The anchors are already right before a frame has run.
    EXPECT_EQ(areas[1]->AnchorMin(), Vec2(0, 0.04F));

    // The left edge now takes 200 of 2000 pixels, hence 0.1, and the old bottom inset is gone.
    Screen::Configure({2000, 1000, 420, {.Left = 200}, ScreenOrientation::LandscapeLeft});
    RunFrames(2);
    EXPECT_EQ(areas[0]->AnchorMin(), Vec2(0.1F, 0));
    EXPECT_EQ(areas[1]->AnchorMin(), Vec2(0.1F, 0));
    // Two resizers see the same turn, but the event is shared and must not fire once for each.
    EXPECT_EQ(announced, 1);
}

TEST_F(ScreenAdaptationTest, GridsTakeTheColumnsThatFitAndNarrowCellsFromNineToSeventeen) {
    // The padding leaves 1000 - 40 = 960 pixels. Four cells need 4 * 200 + 3 * 20 = 860, five need
    // 1080, so four fit. A maximum of 3 caps that, and limits of zero still give one column.
    const std::tuple<int, int, int> limits[] = {{2, 3, 3}, {2, 9, 4}, {0, 0, 1}};
    for (const auto& [least, most, expected] : limits) {
        SceneObject& object = SceneObject::Create("grid");
        object.SetSize({1000, 500});
        const auto& grid = object.Add<GridLayout>(GridSettings{Insets::All(20), Vec2(200), Vec2(20)});
        object.Add<FlexibleColumnsGridLayoutAdapter>(least, most);
        RunFrames();
        EXPECT_EQ(grid.Settings().ConstraintCount, expected) << least << " to " << most;
    }

    using Cells = NarrowScreenGridLayoutAdapter::Config;
    auto& grid = SceneObject::Create("grid").Add<GridLayout>();
    grid.Object().Add<NarrowScreenGridLayoutAdapter>(Cells{Vec2(90)}, Cells{Vec2(70)});
    // The limit is a height of 17/9 of the width: 1080 * 17 / 9 = 2040, which already counts as
    // narrow, while 2030 keeps the wider cells.
    for (const auto& [height, cell] : {std::pair(2040, 70.0F), {2030, 90.0F}}) {
        Screen::Configure({.Width = 1080, .Height = height});
        RunFrames();
        EXPECT_EQ(grid.Settings().CellSize.x, cell) << height;
    }
}

TEST_F(ScreenAdaptationTest, TheBackKeyReachesOnlyTheTopLivingListenerEvenAfterASubscriberThrows) {
    struct Listener : Owner, IBackButtonListener {
        void OnBackButtonPressed() override { ++Presses; }
        int Presses = 0;
    } bottom, middle, top;
    // Registering `middle` again lifts it above `bottom` without adding a second press for it.
    for (Listener* listener : {&middle, &bottom, &middle, &top}) {
        BackButtonController::Instance().Register(*listener, *listener);
    }
    // Ends the lifetime `top` registered with, so the press must pass it by although the object
    // still exists.
    top.Renew();
    BackButtonController::OnBackButtonPressedEvent().Add(Scope, [] { throw std::runtime_error("broken"); });

    Ui(TheEngine).Back();
    EXPECT_THAT((std::array{bottom.Presses, middle.Presses, top.Presses}), ElementsAre(0, 1, 0));
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("broken"));
}

using OffDeviceTest = EngineTest;

TEST_F(OffDeviceTest, TheEditorTakesItsNotchesFromAFileAndTurnsThemWithTheScreen) {
    Settings.Application.IsEditor = true;
    Settings.Screen = {.Width = 2000, .Height = 1000};
    Relaunch();
    Files::WriteDurably(Application::Info().DataFolder / "notches.json", R"({"Top": 90, "Bottom": 30})");
    // In landscape the file's top notch of 90 becomes the right edge and the bottom one of 30 the
    // left, with heights turned into widths.
    EXPECT_THAT(DeviceNotchUtility::DebugString(),
                testing::HasSubstr("Top: False, height: 0\nBottom: False, height: 0\nLeft: True, width: "
                                   "30\nRight: True, width: 90\n"));
}

TEST_F(OffDeviceTest, TheToolGivesTheSafeAreaOfTheChosenDeviceAndOrientation) {
    Files::WriteDurably(
        Application::Info().DataFolder / "Hollin/Utilities/SafeArea/AndroidDatabase.json",
        R"({"devices": [{"deviceName": "A", "safeArea": [{"h": 9}, {"x": 1, "y": 2, "w": 3, "h": 4}]}]})");
    SceneObject& canvas = Canvas::Create("tool").Object();
    auto& tool = canvas.Add<SafeAreaTool>(canvas.AddChild("overlay").Add<Image>());
    tool.LoadDatabase();
    // Choices run one ahead of the device list: 1 is the first device in the file.
    tool.deviceChoice = 1;
    // Picks the second entry of `safeArea`; the first, with only a height, is the portrait one.
    tool.isLandscape = true;
    EXPECT_EQ(tool.DeviceWithSafeArea(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(tool.DefaultNoneDevice(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace zezavedi::test
