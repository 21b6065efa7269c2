/*
 * Checks which graphics are drawn, in what order, and which of them a touch meets, without looking
 * at painted pixels. The tests build small scenes of canvases and objects and ask the ordering,
 * geometry and hit functions about them. Screen points count pixels from the bottom-left corner of
 * a screen of 1080 by 1920. The last test watches the requests for a new frame, so its steps
 * depend on one another.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ImmediateBoxes.h"
#include "engine/graphics/Label.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), expected) < 0.01F;
}

using DrawOrderTest = EngineTest;

// World objects sort by order, then from larger z to smaller, then by creation. A camera canvas
// joins them by its order, here after world objects of the same order: "hud" at 0 still comes
// before "lifted" at 1, although that one lies farther away. Overlays follow them, even at order
// -5.
TEST_F(DrawOrderTest, CameraCanvasesSortIntoTheWorldAndOverlaysFollow) {
    const auto canvas = [](const char* name, CanvasMode mode, int order, SceneObject* parent = nullptr) {
        return &Canvas::Create(name, {mode, order}, parent).Object().Add<Image>().Object();
    };
    const auto inWorld = [](const char* name, int order, float z) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition({0, 0, z});
        object.Add<Image>().SetSortingOrder(order);
    };
    SceneObject* overlay = canvas("overlay", CanvasMode::Overlay, -5);
    // Inside an overlay it is drawn as one too, in spite of its camera mode, and order 1 puts it
    // after both overlays at -5.
    canvas("nested", CanvasMode::Camera, 1, overlay);
    overlay->AddChild("overlay child").Add<Image>();
    canvas("later overlay", CanvasMode::Overlay, -5);
    canvas("hud", CanvasMode::Camera, 0);
    inWorld("lifted", 1, 5);
    inWorld("near", 0, -1);
    inWorld("far", 0, 1);
    inWorld("far, later", 0, 1);
    canvas("table", CanvasMode::Camera, -1);
    canvas("off", CanvasMode::Overlay, 0)->Get<Canvas>()->SetEnabled(false);

    std::vector<std::string> names;
    for (const PlacedGraphic& placed : GraphicsInDrawOrder()) {
        names.push_back(placed.Source->Object().Name());
    }
    EXPECT_THAT(names, testing::ElementsAre("table", "far", "far, later", "near", "hud", "lifted", "overlay",
                                            "overlay child", "later overlay", "nested"));
}

TEST_F(DrawOrderTest, ScalersMatchASideOrExpand) {
    const Vec2 reference(540, 480);
    // The screen is 2 times as wide as the reference and 4 times as high. Matching the width
    // divides by 2, matching the height by 4, and halfway by their geometric mean, the square root
    // of 8. Expanding takes the smaller factor, 2, in spite of the match of 1.
    const std::vector<std::pair<CanvasScaler, Vec2>> cases{
        {{}, {1080, 1920}},
        {{reference, 0}, {540, 960}},
        {{reference, 1}, {270, 480}},
        {{reference, 0.5F}, Vec2(1080, 1920) / std::sqrt(8.0F)},
        {{reference, 1, true}, {540, 960}},
    };
    for (const auto& [scaler, size] : cases) {
        const SceneObject& object = Canvas::Create("Canvas", {.Scaler = scaler}).Object();
        EXPECT_THAT(object.Size(), IsNear(size));
        EXPECT_THAT(object.WorldBounds().Max(), IsNear(Screen::Size()));
    }
}

TEST_F(DrawOrderTest, ACameraCanvasStaysOnTheScreenWhileItsWorldPositionsFollowTheCamera) {
    Camera& camera = SceneObject::Create("Camera").Add<Camera>(5);
    SceneObject& corner =
        Canvas::Create("Canvas", {CanvasMode::Camera, 0, {Vec2(640, 1136)}}).Object().AddChild("Corner");
    corner.Place(Anchor::TopRight, {}, {64, 64});

    camera.Object().SetPosition({3, -2, -10});
    camera.SetOrthographicSize(8);
    // One canvas unit is 1080 / 640 = 1.6875 pixels, so the 64 units of the corner take 108, and
    // 1080 - 108 = 972. In the world, half the view is 8 high and 8 * 1080 / 1920 = 4.5 wide,
    // which puts its top right at (3 + 4.5, -2 + 8).
    EXPECT_THAT(ScreenRectOf(corner).Min(), IsNear(Vec2(972, 1812)));
    RunFrames();

    EXPECT_THAT(corner.Position(), IsNear(Vec2(7.5F, 6)));
    EXPECT_THAT(camera.WorldToScreen(corner.Position()), IsNear(Screen::Size()));
    EXPECT_THAT(camera.ScreenToWorld({0, 0}), IsNear(Vec2(-1.5F, -10)));
    EXPECT_THAT(ScreenToLocal(corner, {972, 1812}), IsNear(Vec2(-64, -64)));
}

TEST_F(DrawOrderTest, GroupsCombineAndHitsRespectMasksAndRotation) {
    SceneObject& window = Canvas::Create("Canvas").Object().AddChild("Window");
    window.Place(Anchor::BottomLeft, {}, {200, 110});
    window.Add<ClipMask>();
    window.Add<CanvasGroup>(0.5F).SetInteractable(false);
    SceneObject& diamond = window.AddChild("Diamond");
    diamond.SetSize({100, 100});
    diamond.SetLocalRotation(45);
    diamond.Add<CanvasGroup>(0.5F);
    diamond.Add<Image>();

    const PlacedGraphic placed = GraphicsInDrawOrder().at(0);
    EXPECT_EQ(placed.GroupAlpha, 0.25F);
    EXPECT_FALSE(placed.Interactable);
    // The diamond is centred at (100, 55) and reaches 70.7 along each axis. The first point is
    // inside only because of the turn. The second lies in the unturned square, but 45 + 45 is more
    // than 70.7. The third is in the diamond but above the mask, which ends at 110.
    EXPECT_TRUE(placed.Contains({165, 55}));
    EXPECT_FALSE(placed.Contains({145, 100}));
    EXPECT_FALSE(placed.Contains({100, 115}));

    diamond.SetLocalScale(0);
    EXPECT_FALSE(GraphicsInDrawOrder().at(0).Contains({100, 55}));
}

TEST_F(DrawOrderTest, AHitTestMeetsAtItsPointWhatTheWholeOrderHasThere) {
    SceneObject& back = Canvas::Create("Back", {CanvasMode::Overlay, 0}).Object();
    back.Add<Image>();
    SceneObject& window = back.AddChild("Window");
    window.Place(Anchor::BottomLeft, {}, {200, 110});
    window.Add<ClipMask>();
    SceneObject& wide = window.AddChild("Wide, cut by the window");
    wide.SetSize({400, 60});
    wide.Add<Image>();
    SceneObject& turned = window.AddChild("Turned");
    turned.SetSize({100, 100});
    turned.SetLocalRotation(45);
    turned.Add<Image>();
    SceneObject& through = back.AddChild("Lets touches through");
    through.SetSize({300, 300});
    through.Add<CanvasGroup>().SetBlocksTouches(false);
    through.AddChild("Beneath it").Add<Image>();
    back.AddChild("Untouchable").Add<Image>().SetTouchable(false);
    Canvas::Create("Front", {CanvasMode::Overlay, 1})
        .Object()
        .AddChild("Small")
        .Add<Image>()
        .Object()
        .SetSize({50, 50});

    // Filtering the full list point by point gives the plain answer that GraphicsTouchedAt has to
    // match, order included.
    const std::vector<PlacedGraphic> all = TouchableGraphicsInDrawOrder();
    for (int x = 0; x <= 1080; x += 40) {
        for (int y = 0; y <= 1920; y += 40) {
            const Vec2 point(x, y);
            std::vector<const Graphic*> expected;
            for (const PlacedGraphic& placed : all) {
                if (placed.BlocksTouches && placed.Contains(point)) {
                    expected.push_back(placed.Source);
                }
            }
            std::vector<const Graphic*> met;
            for (const PlacedGraphic& placed : GraphicsTouchedAt(point)) {
                met.push_back(placed.Source);
            }
            EXPECT_EQ(met, expected) << x << ", " << y;
        }
    }
}

TEST_F(DrawOrderTest, OnlyARealChangeOfSomethingActiveAsksForAFrame) {
    SceneObject::Create("Camera").Add<Camera>(7.3F).Object().SetPosition({0.1F, 0.8F, -10});
    SceneObject& canvas = Canvas::Create("Canvas", {CanvasMode::Camera, 0, {Vec2(640, 1136), 0.3F}}).Object();
    Label& shown = canvas.AddChild("Shown").Add<Label>("a");
    Label& hidden = canvas.AddChild("Hidden").Add<Label>("a");
    hidden.Object().SetActive(false);
    const auto redrawsAfter = [this](const Action& change) {
        change();
        RunFrames();
        return Screen::TakeInvalidation();
    };
    const auto drawBox = [] { ImmediateBoxes::Draw({.Area = {0, 0, 10, 10}}); };

    // Building the scene has left a request behind, which this call takes and clears so that the
    // next one starts from nothing.
    EXPECT_TRUE(redrawsAfter([] {}));
    EXPECT_FALSE(redrawsAfter([&] { shown.SetText("a"); }));
    EXPECT_FALSE(redrawsAfter([&] { hidden.SetText("b"); }));
    EXPECT_TRUE(redrawsAfter([&] { shown.SetText("b"); }));
    EXPECT_TRUE(redrawsAfter(drawBox));
    // The same box drawn again changes nothing, but the next step draws none, and its
    // disappearance does.
    EXPECT_FALSE(redrawsAfter(drawBox));
    EXPECT_TRUE(redrawsAfter([] {}));
    EXPECT_TRUE(redrawsAfter([&] { shown.Object().Destroy(); }));
    EXPECT_FALSE(redrawsAfter([] {}));
}

}  // namespace
}  // namespace zezavedi::test
