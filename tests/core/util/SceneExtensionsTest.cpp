/*
 * Checks helpers for scene objects, screen units and texture scaling against small scenes with
 * results that can be worked out by hand. Objects are built first and linked by AddChild, and the
 * searches and the focus follow those links. The texture cases share one source image whose red
 * values reveal which pixels a filter has read.
 */
#include "core/util/scene/SceneObjectExtensions.h"
#include "core/util/scene/ScreenExtensions.h"
#include "core/util/scene/TextureExtensions.h"
#include "core/util/scene/UiObjects.h"
#include "engine/graphics/Camera.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using namespace SceneObjectExtensions;
using namespace TextureExtensions;
using namespace UiUtilities;

using SceneExtensions = EngineTest;

TEST_F(SceneExtensions, TheHierarchyDecidesFocusAndSearches) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.AddChild("Field").SetActive(false);
    SceneObject& field = panel.AddChild("Row").AddChild("Field");
    // The direct child of that name is inactive, so the search passes over it and goes on to the
    // deeper one.
    EXPECT_EQ(FindChildByName(&panel, "Field"), &field);
    // IsParent counts an object as its own parent, while IsChild does not count it as its own
    // child.
    EXPECT_TRUE(IsChild(&panel, &field) && IsParent(&panel, &panel));
    EXPECT_FALSE(IsChild(&panel, &panel) || IsChild(&field, &panel) || IsParent(nullptr, &panel));

    // Focus reaches upwards only: focusing the row also focuses the panel around it, but not the
    // field inside.
    Focus(*field.Parent());
    EXPECT_TRUE(IsFocused(panel));
    EXPECT_FALSE(IsFocused(field));
}

TEST_F(SceneExtensions, PixelsBecomeUnitsAndPanelsStayOnScreen) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.Place(Anchor::TopLeft, {500, 20}, {100, 50});
    // This scale makes the screen 540 units wide, so a panel 100 wide can start at 440 at most.
    ClampToScreen(panel, static_cast<float>(Screen::Width()) / 540);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(440, 50));
    // 200 of 1000 pixels are a fifth, and a fifth of the panel's height of 50 is 10.
    EXPECT_FLOAT_EQ(RectTransformExtensions::TranslatePixelsToRectUnits(panel, 200, 1000), 10);
    EXPECT_FLOAT_EQ(
        CameraExtensions::TranslatePixelsToWorldUnits(GetOrAddComponent<Camera>(panel), 200, 1000), 2);
}

TEST_F(SceneExtensions, EachFilterSamplesItsOwnWay) {
    // Red counts the pixels in steps of 10: along a row, then row by row.
    Texture source(4, 4);
    for (int index = 0; index < 16; ++index) {
        source.SetPixel(index % 4, index / 4, {static_cast<float>(index * 10) / 255});
    }
    const auto red = [&](ImageFilterMode mode, float scale, int position) {
        return std::lround(ResizeTexture(source, mode, scale).Pixel(position, position).R * 255);
    };
    EXPECT_EQ(red(ImageFilterMode::Average, 0.5F, 0), 0);
    // 75 is the mean of 50, 60, 90 and 100, the four pixels around the middle of the source.
    EXPECT_EQ(red(ImageFilterMode::Average, 0.5F, 1), 75);
    // Position 1 at double size falls on 0.5 in the source, halfway between 0 and 50 on the
    // diagonal.
    EXPECT_EQ(red(ImageFilterMode::Biliner, 2, 1), 25);
    // 3 / 2 = 1.5 rounds up to pixel 2, with a value of 100. For 7 the result would be 4, past the
    // edge, so it is held at 3.
    EXPECT_EQ(red(ImageFilterMode::Nearest, 2, 3), 100);
    EXPECT_EQ(red(ImageFilterMode::Nearest, 2, 7), 150);
    // An unknown filter still yields a texture of the right size, but a blank one.
    EXPECT_EQ(ResizeTexture(source, ImageFilterMode{3}, 0.5F), Texture(2, 2));
}

}  // namespace
}  // namespace zezavedi::test
