/*
 * Builds small panels with row, column and grid layouts, runs frames so that the layout settles,
 * and compares where the children end up. Panels sit in the bottom left corner of a canvas, so the
 * expected boxes read as screen coordinates with y counted upwards from the panel's lower edge.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroups.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

/// X, y, width and height, in a form that a failure prints.
using Box = std::array<float, 4>;

class LayoutTest : public EngineTest {
protected:
    SceneObject& AddPanel(Vec2 size) {
        SceneObject& panel = Root.AddChild("Panel");
        panel.Place(Anchor::BottomLeft, {}, size);
        return panel;
    }

    // Lists the children's screen rectangles in child order, rounded so that small float errors
    // don't matter.
    static std::vector<Box> BoxesIn(const SceneObject& panel) {
        std::vector<Box> boxes;
        for (const SceneObject* child : panel.Children()) {
            const Rect rect = ScreenRectOf(*child);
            boxes.push_back(
                {std::round(rect.X), std::round(rect.Y), std::round(rect.Width), std::round(rect.Height)});
        }
        return boxes;
    }

    // Made after the EngineTest base is constructed, so the canvas finds the fixture already set
    // up, and made anew for every test.
    SceneObject& Root = Canvas::Create("Canvas").Object();
};

// Without width control the children keep their 40: centred in 300 they start at (300 - 80) / 2 =
// 110, and in 60 at -10, sticking out evenly. Spreading gives each a slot of 150 and centres it
// there, at 55 and 205. With control, 300 leaves 140 spare, which goes to the flexible second
// child, or 70 to each when expansion is forced. In 120, the 40 beyond the minimums of 20 and 60
// goes to the first, which alone wants more.
TEST_F(LayoutTest, ARowSharesItsRoomAsItsSettingsSay) {
    struct Case {
        const char* Name;
        float Width;
        LineSettings Settings;
        std::vector<Box> Expected;
    };
    // Both children are 40 square. The first wants 20 to 100, and the second 60 and any spare room.
    const std::vector<Case> cases{
        {"padding and spacing",
         300,
         {.Padding = Insets::All(5), .Spacing = 10},
         {{5, 55, 40, 40}, {55, 55, 40, 40}}},
        {"centred", 300, {.Alignment = Anchor::Center}, {{110, 30, 40, 40}, {150, 30, 40, 40}}},
        {"centred though too long", 60, {.Alignment = Anchor::Bottom}, {{-10, 0, 40, 40}, {30, 0, 40, 40}}},
        {"spread",
         300,
         {.Alignment = Anchor::Bottom, .ForceExpandWidth = true},
         {{55, 0, 40, 40}, {205, 0, 40, 40}}},
        {"room to spare", 300, {.ControlWidth = true}, {{0, 60, 100, 40}, {100, 60, 200, 40}}},
        {"short of room", 120, {.ControlWidth = true}, {{0, 60, 60, 40}, {60, 60, 60, 40}}},
        {"expanded",
         300,
         {.ControlWidth = true, .ControlHeight = true, .ForceExpandWidth = true, .ForceExpandHeight = true},
         {{0, 0, 170, 100}, {170, 0, 130, 100}}},
    };
    for (const Case& example : cases) {
        SceneObject& panel = AddPanel({example.Width, 100});
        panel.Add<RowLayout>(example.Settings);
        auto& first = panel.AddChild("First").Add<LayoutElement>();
        first.SetMin(AxisX, 20.0F);
        first.SetPreferred(AxisX, 100.0F);
        // No preferred width is set, so the minimum of 60 stands in for it.
        auto& second = panel.AddChild("Second").Add<LayoutElement>();
        second.SetMin(AxisX, 60.0F);
        second.SetFlexible(AxisX, 1.0F);
        // Matters where the row doesn't control an axis; a controlled width or height is
        // overwritten.
        first.Object().SetSize(Vec2(40));
        second.Object().SetSize(Vec2(40));

        RunFrames();
        EXPECT_EQ(BoxesIn(panel), example.Expected) << example.Name;
    }
}

TEST_F(LayoutTest, AGridFillsRowsAndLeavesItsCellsAloneWhileDisabled) {
    // Two cells of 100 and a gap of 10 fill 210 exactly, so the third cell wraps to y = 300 - 50 -
    // 10 - 50 = 190.
    SceneObject& panel = AddPanel({210, 300});
    auto& grid = panel.Add<GridLayout>(GridSettings{.CellSize = {100, 50}, .Spacing = {10, 10}});
    for (int cell = 0; cell < 3; ++cell) {
        panel.AddChild("Cell");
    }
    RunFrames();
    EXPECT_EQ(BoxesIn(panel), (std::vector<Box>{{0, 250, 100, 50}, {110, 250, 100, 50}, {0, 190, 100, 50}}));

    grid.SetEnabled(false);
    // While the grid is off, the gap left by the first cell must stay open.
    panel.Children().front()->Destroy();
    RunFrames();
    EXPECT_EQ(BoxesIn(panel), (std::vector<Box>{{110, 250, 100, 50}, {0, 190, 100, 50}}));

    // Replaces the settings as a whole: cell size and spacing aren't named and fall back to their
    // defaults, 100 square with no gap.
    grid.SetSettings({.Constraint = GridConstraint::FixedColumnCount, .ConstraintCount = 1});
    grid.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(BoxesIn(panel), (std::vector<Box>{{0, 200, 100, 100}, {0, 100, 100, 100}}));
}

TEST_F(LayoutTest, NestedColumnsFollowTheirTextWithinOneFrameAndThenRest) {
    const LineSettings fill{.ControlWidth = true, .ControlHeight = true, .ForceExpandWidth = true};
    SceneObject& panel = AddPanel({300, 0});
    panel.Add<ColumnLayout>(fill);
    panel.Add<ContentFitter>();
    SceneObject& inner = panel.AddChild("Inner");
    inner.Add<ColumnLayout>(fill);
    auto& label = inner.AddChild("Text").Add<Label>("Short");
    inner.AddChild("Ignored").Add<LayoutElement>().SetIgnored(true);
    // Would add 500 to the height if the column didn't skip ignored elements.
    inner.FindChild("Ignored")->Get<LayoutElement>()->SetFixed(AxisY, 500);
    RunFrames();
    const float oneLine = panel.Size().y;
    EXPECT_FLOAT_EQ(oneLine, label.PreferredHeight(300));

    label.SetText("A text that is much too long for a single line of this column");
    RunFrames();
    // The height has to travel from the wrapped label through the inner column to the fitted panel
    // in one RunFrames call.
    EXPECT_GE(panel.Size().y, 3 * oneLine);

    const std::uint64_t revision = panel.LayoutRevision();
    RunFrames(3);
    // An unchanged revision shows that a settled layout isn't worked out again in later frames.
    EXPECT_EQ(panel.LayoutRevision(), revision);

    inner.SetActive(false);
    // Takes effect at once, without a frame. With its one child inactive, the panel shrinks to
    // nothing.
    Layout::Rebuild(panel);
    EXPECT_EQ(panel.Size().y, 0);
}

}  // namespace
}  // namespace zezavedi::test
