/*
 * Checks the pixels that drawing really produces, from the SVG text of a picture to the finished
 * frame. The fixture sets up a small white screen with one canvas; its tests put graphics there,
 * render offscreen and compare pixels, counted from the bottom-left corner. The SvgDocument tests
 * work without the fixture on the text and bitmaps of horizontal bands of a drawing. Where caching
 * or partial repainting matters, a test keeps one renderer and painter over several frames and
 * holds the surface byte for byte against a fresh offscreen frame.
 */
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/backend/Offscreen.h"
#include "engine/backend/PictureCodecs.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/ClipMask.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/rendering/PictureFiles.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/graphics/rendering/SoftwarePainter.h"
#include "engine/graphics/rendering/SvgDocument.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Paper = Color::White();

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is (" << arg.R << ", " << arg.G << ", " << arg.B << ")";
    return glm::distance(Vec3(arg.R, arg.G, arg.B), Vec3(expected.R, expected.G, expected.B)) < 0.03F;
}

/// A white screen of 100 by 100 pixels, and the picture "flag": 20 by 10, red at the left and blue at the
/// right, with a green top-left corner.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        WritePicture("flag.svg", R"(<?xml version="1.0"?><svg stroke-width='9' viewBox="0 0 20 10">
            <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/>
            <rect width="4" height="4" fill="#0f0"/></svg>)");
        // The settings are filled in before Relaunch, and the camera and canvas are created after
        // it. With an orthographic size of 5 the camera shows 10 world units over 100 pixels, so
        // one unit is 10 pixels.
        Settings.AssetFolders = {Folder.Path()};
        Settings.Screen = {.Width = 100, .Height = 100};
        Relaunch();
        SceneObject::Create("Camera").Add<Camera>(5, Paper);
        Root = Canvas::Create("Canvas").Object();
    }

    void WritePicture(const std::string& name, std::string_view content) const {
        std::filesystem::create_directories(Folder.Path() / "pictures");
        std::ofstream(Folder.Path() / "pictures" / name) << content;
    }

    /// Replaces what is on the canvas with a graphic that fills it.
    template <class Kind, class... Arguments>
    Kind& Show(Arguments&&... arguments) {
        // A reference returned by an earlier call belongs to an object destroyed here and must not
        // be used again.
        Root->DestroyChildren();
        SceneObject& object = Root->AddChild("Graphic");
        object.Stretch();
        return object.Add<Kind>(std::forward<Arguments>(arguments)...);
    }

    static void ExpectPixels(std::initializer_list<std::pair<glm::ivec2, Color>> expected,
                             glm::ivec2 size = {100, 100}) {
        const Texture frame = Offscreen::Render(size.x, size.y);
        for (const auto& [point, color] : expected) {
            EXPECT_THAT(frame.Pixel(point.x, point.y), LooksLike(color))
                << "at " << point.x << ", " << point.y;
        }
    }

    Ref<SceneObject> Root;
};

TEST_F(DrawingTest, ADrawingIsSharpAtAnySizeAndTheScreenIsLetterboxed) {
    Show<Image>(Sprite("flag"));
    // The square screen takes 800 by 800 pixels in the middle, which leaves black bars of 100 at
    // either side. Column 499 is still pure red and 500 pure blue; a bitmap enlarged from a
    // smaller one would blur that edge.
    ExpectPixels({{{99, 400}, Color::Black()},
                  {{100, 0}, Red},
                  {{100, 799}, Green},
                  {{499, 400}, Red},
                  {{500, 400}, Blue},
                  {{899, 799}, Blue},
                  {{900, 400}, Color::Black()}},
                 {1000, 800});
}

TEST_F(DrawingTest, EachModeFitsThePictureInItsOwnWay) {
    Image& image = Show<Image>(Sprite("flag"));
    image.SetMode(ImageMode::PreserveAspect);
    // The flag is 100 by 50 here, from row 25 to row 74, so rows 80 and 20 show paper.
    ExpectPixels({{{5, 80}, Paper}, {{5, 70}, Green}, {{95, 30}, Blue}, {{95, 20}, Paper}});
    image.SetMode(ImageMode::Cover);
    // Covering makes the flag 200 by 100 and cuts 50 columns off either side. The green corner, 40
    // columns wide, is gone, so the top left is red.
    ExpectPixels({{{5, 95}, Red}, {{95, 5}, Blue}});
}

TEST_F(DrawingTest, FillAmountAndCutoffHidePartsWithoutSqueezingTheRest) {
    Image& image = Show<Image>(Sprite("flag"));
    image.SetFillAmount(0.6F);
    // The first 60 columns stay. If the whole flag were squeezed into them, its halves would meet
    // at column 30 and column 45 would be blue.
    ExpectPixels({{{45, 10}, Red}, {{59, 10}, Blue}, {{60, 10}, Paper}});

    Texture mask(2, 1);
    mask.SetPixel(0, 0, {0.8F, 0.8F, 0.8F});
    mask.SetPixel(1, 0, {0.4F, 0.4F, 0.4F});
    image.SetFillAmount(1);
    image.SetCutoffMask(Sprite::FromTexture(mask));
    // A part is shown where the mask is brighter than the cutoff: 1 hides both halves, 0.6 lies
    // between 0.8 and 0.4 and keeps the left one, and 0.34 keeps both.
    for (const auto& [cutoff, left, right] :
         {std::tuple(1.0F, Paper, Paper), {0.6F, Red, Paper}, {0.34F, Red, Blue}}) {
        image.SetCutoff(cutoff);
        ExpectPixels({{{25, 10}, left}, {{75, 10}, right}});
    }
}

TEST_F(DrawingTest, AChangeOfTheCutoffThatNoPixelOfTheMaskTellsApartAsksForNoDrawing) {
    Texture mask(2, 1);
    mask.SetPixel(0, 0, {0.8F, 0.8F, 0.8F});
    mask.SetPixel(1, 0, {0.4F, 0.4F, 0.4F});
    Image& image = Show<Image>(Sprite("flag"));
    image.SetCutoffMask(Sprite::FromTexture(mask));
    // The edge of a cut fades over a little brightness: 0.37, and even 0.36, leave the darker half a trace.
    for (const auto& [from, to, isSeen] : {std::tuple(1.0F, 0.81F, false),
                                           {0.81F, 0.79F, true},
                                           {0.5F, 0.37F, true},
                                           {0.36F, 0.35F, true},
                                           {0.35F, 0.3F, false},
                                           {0.3F, -1.0F, false}}) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        image.SetCutoff(from);
        const Texture before = Offscreen::Render(100, 100);
        Screen::TakeInvalidation();
        image.SetCutoff(to);
        // The new value is kept even when no drawing is asked for. The request must agree with the
        // pixels both ways: a missing one would leave an old picture on the screen, a needless one
        // would cost a frame.
        EXPECT_EQ(image.Cutoff(), to);
        EXPECT_EQ(Screen::TakeInvalidation(), isSeen);
        EXPECT_EQ(Offscreen::Render(100, 100) != before, isSeen);
    }
}

TEST_F(DrawingTest, ABorderedPictureKeepsItsCornersAndStretchesOnlyItsSidesAndMiddle) {
    // Green corners and red sides of 10 pixels round a blue middle.
    WritePicture("frame.svg", R"(<svg viewBox="0 0 30 30"><rect width="30" height="30" fill="#f00"/>
        <rect x="10" y="10" width="10" height="10" fill="#00f"/>
        <rect width="10" height="10" fill="#0f0"/><rect x="20" width="10" height="10" fill="#0f0"/>
        <rect y="20" width="10" height="10" fill="#0f0"/><rect x="20" y="20" width="10" height="10" fill="#0f0"/>
        </svg>)");
    Image& image = Show<Image>(Sprite("frame"));
    image.SetBorder(Insets::All(10));
    // The border stays 10 pixels wide on a canvas of 100. Stretched as a whole, the picture would
    // have corners of 33 pixels, and both (12, 95) and (25, 25) would be green.
    ExpectPixels({{{5, 5}, Green},
                  {{94, 94}, Green},
                  {{12, 95}, Red},
                  {{95, 88}, Red},
                  {{15, 50}, Blue},
                  {{25, 25}, Blue},
                  {{85, 85}, Blue}});

    image.SetSpriteScale(2);
    ExpectPixels({{{15, 15}, Green}, {{15, 50}, Red}, {{25, 50}, Blue}});
}

TEST_F(DrawingTest, ShapesHaveRoundCornersAGradientAnOutlineAndAShadow) {
    const Shape shape{.Radius = Shape::Round,
                      .Fill = Red,
                      .FillBottom = Blue,
                      .OutlineWidth = 3,
                      .Outline = Green,
                      .DropShadow = {Color::Black(), {0, -20}, 2}};
    Show<Image>(shape).Object().Stretch(Insets::All(25));
    // The shape spans 25 to 75, and (28, 72) lies about 31 from its centre, beyond the radius of
    // 25. The gradient runs over the full height: the middle of pixel 50 is at 50.5, and (50.5 -
    // 25) / 50 = 0.51 of the way from blue to red. The shadow, 20 lower, spans 5 to 55, so row 15
    // is black and row 1 is paper.
    ExpectPixels({{{28, 72}, Paper},
                  {{50, 73}, Green},
                  {{26, 50}, Green},
                  {{50, 50}, Mix(Blue, Red, 0.51F)},
                  {{50, 65}, Mix(Blue, Red, 0.81F)},
                  {{50, 15}, Color::Black()},
                  {{50, 1}, Paper}});
}

/// Without long slanted edges, along which the rasteriser's fixed-point steps drift a little less in a band.
TEST_F(DrawingTest, ALargeDrawingRasterisedInBandsMatchesItRasterisedWhole) {
    // The raw string needs its own delimiter because the text contains a bracket followed by a
    // quote, which would end a plain one. The gradient is given in the drawing's coordinates, so
    // its light has to run on from band to band without a step.
    const std::string drawing =
        R"svg(<svg viewBox="0 0 30 70"><defs><radialGradient id="light" cx="15" cy="30"
        r="40" gradientUnits="userSpaceOnUse"><stop offset="0" stop-color="#1F8F68"/><stop offset="1"
        stop-color="#07352B"/></radialGradient></defs><rect width="30" height="70" fill="url(#light)"/>
        <rect x="3" y="16" width="24" height="3.3" fill="#fff"/><circle cx="15" cy="35" r="11" fill="#f80"
        fill-opacity="0.5"/></svg>)svg";
    WritePicture("large.svg", drawing);
    for (const glm::ivec2 size : {glm::ivec2(300, 700), glm::ivec2(97, 333), glm::ivec2(40, 90)}) {
        const Bitmap banded = PictureFiles::Rasterize(Sprite("large"), size);
        const Bitmap whole =
            Bitmap::From(*PictureCodecs::DecodeSvg(SvgDocument::Parse(drawing)->StretchedTo(size)));
        // Both bitmaps are read with the same index below, so a difference in size must end the
        // test here.
        ASSERT_EQ(banded.Width, whole.Width);
        ASSERT_EQ(banded.Height, whole.Height);
        int worst = 0;
        for (std::size_t at = 0; at < whole.Texels.size(); ++at) {
            const Texel a = banded.Texels[at];
            const Texel b = whole.Texels[at];
            worst = std::max(
                {worst, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
        }
        EXPECT_LE(worst, 2) << "at " << size.x << " by " << size.y;
    }
}

TEST(SvgDocument, ABandLeavesOutThePiecesOfAPathThatComeNowhereNearItUnlessTheyMayReachItAnotherWay) {
    const auto drawing = [](std::string_view before, std::string_view attributes, std::string_view after) {
        return fmt::format(
            R"svg(<svg viewBox="0 0 100 100">{}<path d="M0 2h100v4H0zM0 50c10 0 20 5 30 0zM0 96h100v3h-100z"{}/>{}</svg>)svg",
            before, attributes, after);
    };
    const auto band = [](const std::string& text, int top) {
        return SvgDocument::Parse(text)->BandOf({100, 100}, top, 10);
    };
    const std::string plain = drawing("", R"svg( fill="#000")svg", "");
    // The three pieces lie near heights 4, 50 and 97, counted from the top, and a band is 10 high.
    // The band at 45, for example, must keep the text of the curve and lose that of both bars.
    for (const auto& [top, kept] : {std::pair(0, "M0 2"), std::pair(45, "M0 50"), std::pair(90, "M0 96")}) {
        const std::string text = band(plain, top);
        for (const char* piece : {"M0 2", "M0 50", "M0 96"}) {
            EXPECT_EQ(text.find(piece) != std::string::npos, std::string_view(piece) == kept) << top << piece;
        }
    }
    // A stroke reaches beyond its points.
    EXPECT_THAT(band(drawing("", R"svg( stroke="#000" stroke-width="9")svg", ""), 10),
                testing::HasSubstr("M0 2"));
    // The group shifts the points, the percentage gives no plain width, and the gradient is by
    // default laid over the bounds of the path, which a missing piece would change. The last path
    // opens with a lower-case m, so the search below is for text that both spellings share.
    const std::string uncut[] = {
        drawing(R"svg(<g transform="translate(0 40)">)svg", R"svg( fill="#000")svg", "</g>"),
        drawing("", R"svg( stroke="#000" stroke-width="10%")svg", ""),
        drawing(R"svg(<linearGradient id="g"><stop offset="0"/></linearGradient>)svg",
                R"svg( fill="url(#g)")svg", ""),
        R"svg(<svg viewBox="0 0 100 100"><path d="m0 2h100v4H0zM0 96h100v3h-100z"/></svg>)svg",
    };
    for (const std::string& text : uncut) {
        EXPECT_THAT(band(text, 90), testing::HasSubstr("M0 96")) << text;
        EXPECT_THAT(band(text, 90), testing::HasSubstr("0 2h100")) << text;
    }
}

TEST(SvgDocument, ABandThatLeavesOutPiecesShowsWhatTheWholeDrawingShowsThere) {
    // Pieces in every kind of command, closed and then moved from, curved, stroked wide, and with an arc.
    std::string pattern;
    // After z the current point is back at the start of the closed piece, and the m that follows
    // counts from there. Leaving out the first part must therefore not move the second.
    for (int row = 0; row < 7; ++row) {
        pattern += fmt::format("M{} {}l3 4h-6zm1 -6c2 1 3 3 1 5s-3 1 -2 -1q1 -1 2 0t1 1V{}H{}z", 4 + row % 3,
                               2 + row * 10, 9 + row * 10, 2 + row);
    }
    const std::string content = fmt::format(
        R"svg(<path d="{0}" fill="#000" fill-opacity="0.4"/><path d="{0}M20 30a6 9 0 1 0 4 12" fill="none"
        stroke="#ff0" stroke-width="1.5" stroke-linejoin="miter"/>)svg",
        pattern);
    const auto cut = SvgDocument::Parse(fmt::format(R"svg(<svg viewBox="0 0 30 70">{}</svg>)svg", content));
    // The same, which a transform, if only of nothing, keeps whole.
    const auto whole = SvgDocument::Parse(
        fmt::format(R"svg(<svg viewBox="0 0 30 70"><g transform="translate(0 0)">{}</g></svg>)svg", content));
    const glm::ivec2 size(120, 280);
    for (int top = 0; top < size.y; top += 20) {
        const std::string band = cut->BandOf(size, top, 20);
        // Equal pixels would prove little if nothing had been left out, so the text of a band must
        // stay below two thirds of the whole. At 4 pixels to a unit, a band of 20 covers 5 units,
        // half the distance between two rows of the pattern.
        EXPECT_LT(band.size(), cut->StretchedTo(size).size() * 2 / 3) << top;
        EXPECT_EQ(Bitmap::From(*PictureCodecs::DecodeSvg(band)).Texels,
                  Bitmap::From(*PictureCodecs::DecodeSvg(whole->BandOf(size, top, 20))).Texels)
            << top;
    }
}

TEST(SvgDocument, IsADrawingOnlyWithARootThatIsClosedAfterItOpens) {
    // A closing tag in a comment after the root changes nothing, while one that stands before the
    // root does not count as closing it. The last case is properly closed but states neither a
    // viewBox nor a size.
    const std::pair<std::string, bool> cases[] = {
        {R"(<svg viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)", true},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 1 1"></svg><!-- </svg -->)", true},
        {R"(</svg><svg viewBox="0 0 1 1"><rect width="1" height="1"/>)", false},
        {R"(<svg viewBox="0 0 1 1" </svg)", false},
        {R"(<svg viewBox="0 0 1 1"><rect width="1" height="1"/>)", false},
        {R"(<svg></svg>)", false},
    };
    for (const auto& [text, drawing] : cases) {
        EXPECT_EQ(SvgDocument::Parse(text).has_value(), drawing) << text;
    }
}

TEST_F(DrawingTest, TheFirstFrameOfManyNewPicturesDrawsThemAllAsTheyAreDrawnFromTheCache) {
    WritePicture("dot.svg", R"(<svg viewBox="0 0 9 9"><circle cx="4.5" cy="4.5" r="4" fill="#0f0"/></svg>)");
    Texture texture(3, 3);
    texture.Fill(Blue);
    Show<Image>(Sprite("flag"));
    const auto addPiece = [this](Vec2 position, float degrees, auto... look) -> Image& {
        SceneObject& object = Root->AddChild("Piece");
        object.SetSize({30, 20});
        object.SetAnchoredPosition(position);
        object.SetLocalRotation(degrees);
        return object.Add<Image>(look...);
    };
    addPiece({-30, 30}, 20, Sprite("flag"));
    addPiece({30, 30}, 0, Sprite("dot"));
    addPiece({-30, -30}, 0, Sprite("flag")).SetCutoff(0.5F);
    addPiece({30, -30}, 45, Sprite::FromTexture(texture));
    Root->AddChild("Text").Add<Label>("Zz", TextStyle{.FontSize = 30}, Red);
    SoftwarePainter painter;
    Renderer renderer(painter);
    renderer.DrawFrame({300, 300});
    const Bitmap first = painter.Surface();
    const std::size_t cached = renderer.CachedByteCount();

    renderer.DrawFrame({300, 300});
    // Nothing has changed, so the second frame paints no area and adds nothing to the cache. The
    // first one, which had to make the bitmaps, must already show the final pixels.
    EXPECT_THAT(painter.ChangedAreas(), testing::IsEmpty());
    EXPECT_EQ(renderer.CachedByteCount(), cached);
    EXPECT_EQ(painter.Surface().Texels, first.Texels);
    const Texture fresh = Offscreen::Render(300, 300);
    EXPECT_EQ(std::memcmp(first.Texels.data(), fresh.Bytes().data(), fresh.Bytes().size()), 0);
}

TEST_F(DrawingTest, ATurnedTranslucentShapeShowsNoSeams) {
    SceneObject& object = Show<Image>(Shape{.Radius = 40}, Blue.WithAlpha(0.5F)).Object();
    for (const float degrees : {0.0F, 30.0F, 45.0F}) {
        object.SetLocalRotation(degrees);
        const Texture frame = Offscreen::Render(101, 101);
        for (int pixel = 0; pixel < 50 * 50; ++pixel) {
            // These 50 by 50 pixels in the middle stay inside the shape at each angle. An overlap
            // within the shape would lay the blue on twice, giving 0.75 instead of 0.5, and a gap
            // would let more paper through.
            ASSERT_THAT(frame.Pixel(25 + pixel % 50, 25 + pixel / 50), LooksLike(Mix(Paper, Blue, 0.5F)))
                << degrees;
        }
    }
}

TEST_F(DrawingTest, AWhitePictureOnWhiteLeavesNoDarkFringe) {
    WritePicture("dot.svg",
                 R"(<svg width="9px" height="9px"><circle cx="4.5" cy="4.5" r="4" fill="#fff"/></svg>)");
    Show<Image>(Sprite("dot")).Object().SetLocalRotation(20);
    // If the colour of the transparent surroundings leaked into the turned edge, some bytes would
    // fall below white. One step is left for rounding.
    EXPECT_TRUE(std::ranges::all_of(Offscreen::Render(77, 77).Bytes(), [](int byte) { return byte >= 254; }));
}

TEST_F(DrawingTest, TheWorldIsSeenThroughTheCameraMirroredAndTinted) {
    SceneObject& object = SceneObject::Create("Flag");
    object.Add<SpriteRenderer>(Sprite("flag"), Vec2(4, 2)).SetStateTint({1, 1, 0.5F});
    object.SetPosition({12, 0, 0});
    object.SetLocalScale({-1, 1});
    Camera::Main()->Object().SetPosition({10, 0, -10});
    // Seen from x = 10, the flag at 12 is centred on column 70 and covers columns 50 to 89 and
    // rows 40 to 59. Mirroring puts the blue half on the left, where the tint halves it, and the
    // green corner at the top right, from column 82 and row 52.
    ExpectPixels({{{45, 50}, Paper}, {{60, 50}, {0, 0, 0.5F}}, {{80, 45}, Red}, {{86, 56}, Green}});
}

TEST_F(DrawingTest, TextIsCentredColouredByItsTagsAndClipped) {
    SceneObject& window = Show<ClipMask>().Object();
    window.Stretch({.Top = 40, .Bottom = 40});
    window.AddChild("Text").Add<Label>("I<color=blue>I",
                                       TextStyle{.FontSize = 100, .Bold = true, .Rich = true}, Red);
    // The window leaves rows 40 to 59, so each letter is checked on the last row inside and the
    // first row outside. Column 50 is the gap between the two.
    ExpectPixels(
        {{{30, 59}, Red}, {{50, 50}, Paper}, {{70, 40}, Blue}, {{30, 60}, Paper}, {{70, 39}, Paper}});
}

TEST_F(DrawingTest, TextThatHasShrunkToAlmostNothingCoversNothing) {
    Show<Label>("W", TextStyle{.FontSize = 20}, Red).Object().SetLocalScale(0.01F);
    const Texture frame = Offscreen::Render(100, 100);
    // A solid red pixel has two zero bytes, green and blue, and paper has none, so the limit lets
    // one such pixel through but not two.
    EXPECT_LT(std::ranges::count(frame.Bytes(), 0), 4);
}

TEST_F(DrawingTest, APngKeepsItsPixelsAndABadPictureIsReportedOnce) {
    Texture texture(1, 2);
    texture.Fill(Red);
    // Row 0 is the bottom of a texture, while a PNG file begins with its top row, so the pixels
    // checked below also show that the picture is not upside down.
    texture.SetPixel(0, 0, Blue);
    PictureCodecs::WritePng(texture, Folder.Path() / "pictures/two.png");
    Show<Image>(Sprite("two"));
    ExpectPixels({{{50, 90}, Red}, {{50, 10}, Blue}});
    EXPECT_THROW(Offscreen::SavePng(Folder.Path() / "no/folder.png"), std::runtime_error);

    WritePicture("cut.svg", R"(<svg viewBox="0 0 5 5"><rect )");
    WritePicture("text.png", "text");
    for (const char* name : {"absent", "cut", "text"}) {
        Show<Image>(Sprite(name));
        ExpectPixels({{{50, 50}, Paper}});
        // The second frame meets the same bad picture again, yet the log must hold a single error.
        ExpectPixels({{{50, 50}, Paper}});
        EXPECT_THAT(TakeLog(LogLevel::Error), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

TEST_F(DrawingTest, ScalingReusesBitmapsAndEndsAsSharpAsAFreshFrame) {
    SceneObject& object = Show<Label>("Zezavedi", TextStyle{.FontSize = 20}, Red).Object();
    SoftwarePainter painter;
    Renderer renderer(painter);
    renderer.DrawFrame({100, 100});
    const std::size_t oneSize = renderer.CachedByteCount();
    for (int step = 1; step <= 30; ++step) {
        object.SetLocalScale(1 - 0.01F * static_cast<float>(step));
        renderer.DrawFrame({100, 100});
        // While the scale keeps changing, each frame makes do with what is cached and asks for
        // another. The thirty steps, down to a scale of 0.7, may leave at most three times the
        // bytes of the first frame.
        ASSERT_TRUE(renderer.NeedsAnotherFrame());
    }
    EXPECT_LE(renderer.CachedByteCount(), 3 * oneSize);

    // The scale is the same as in the last step, so this frame settles and has to be as sharp as
    // one drawn from nothing.
    renderer.DrawFrame({100, 100});
    EXPECT_FALSE(renderer.NeedsAnotherFrame());
    const Texture fresh = Offscreen::Render(100, 100);
    EXPECT_EQ(std::memcmp(painter.Surface().Texels.data(), fresh.Bytes().data(), fresh.Bytes().size()), 0);
}

TEST_F(DrawingTest, AGraphicMadeWhereADestroyedOneWasIsDrawnAtItsOwnSize) {
    SoftwarePainter painter;
    Renderer renderer(painter);
    const Graphic* gone = &Show<Image>(Sprite("flag"));
    renderer.DrawFrame({100, 100});
    Root->DestroyChildren();
    RunFrames();
    SceneObject& object = Root->AddChild("Graphic");
    object.SetSize({50, 20});
    const Graphic* made = &object.Add<Image>(Sprite("flag"));
    // Only at the same address could something remembered about the old graphic be taken for the
    // new one. That is 50 by 20 instead of 100 by 100 and must not pass for the old one rescaled.
    if (made != gone) {
        GTEST_SKIP() << "The memory of the destroyed graphic went elsewhere";
    }
    renderer.DrawFrame({100, 100});
    EXPECT_FALSE(renderer.NeedsAnotherFrame());
}

TEST_F(DrawingTest, OnlyWhatChangesIsPaintedAgainAndNothingIsLeftBehind) {
    constexpr int Pixels = 300;
    Show<Image>(Sprite("flag"));
    const auto addPiece = [this](auto... look) -> Image& {
        SceneObject& object = Root->AddChild("Piece");
        object.SetSize({14, 10});
        return object.Add<Image>(look...);
    };
    Image& shape = addPiece(Shape{.Fill = Green, .FillBottom = Paper});
    Image& flag = addPiece(Sprite("flag"));
    // The changes add up on one scene and one surface, each starting from the result of the one
    // before. The removal comes last because earlier entries still use the shape.
    const std::pair<const char*, Action> changes[] = {
        {"moved",
         [&] {
             flag.Object().SetAnchoredPosition({4.3F, -2.6F});
         }},
        {"turned", [&] { shape.Object().SetLocalRotation(30); }},
        {"faded", [&] { flag.SetAlpha(0.5F); }},
        {"reordered", [&] { flag.Object().SetSiblingIndex(1); }},
        {"given another bitmap", [&] { flag.SetCutoff(1); }},
        {"removed", [&] { shape.Object().Destroy(); }},
    };
    SoftwarePainter painter;
    Renderer renderer(painter);
    renderer.DrawFrame({Pixels, Pixels});
    for (const auto& [name, change] : changes) {
        change();
        renderer.DrawFrame({Pixels, Pixels});
        const Texture fresh = Offscreen::Render(Pixels, Pixels);
        EXPECT_EQ(std::memcmp(painter.Surface().Texels.data(), fresh.Bytes().data(), fresh.Bytes().size()), 0)
            << name;
        float repainted = 0;
        for (const Rect& area : painter.ChangedAreas()) {
            repainted += area.Width * area.Height;
        }
        EXPECT_GT(repainted, 0) << name;
        // Repainting the whole surface would also pass the comparison above, so the area is
        // limited to a quarter of the 90000 pixels. A piece covers 42 by 30 = 1260 pixels, far
        // below 22500 even when counted at both its old and its new place.
        EXPECT_LT(repainted, Pixels * Pixels / 4) << name;
    }
}

TEST_F(DrawingTest, BitmapsThatAreNoLongerShownAreLetGo) {
    SoftwarePainter painter;
    Renderer renderer(painter);
    for (int picture = 0; picture < 20; ++picture) {
        Show<Image>(Sprite::FromTexture(Texture(500, 500)));
        renderer.DrawFrame({500, 500});
    }
    // A bitmap of 500 by 500 takes 1000000 bytes at 4 a texel, so keeping twenty would come to 20
    // million. The limit has room for the spare bytes and the one on show, with 100000 left over.
    EXPECT_LT(renderer.CachedByteCount(), StampCache::SpareBytes + 1'100'000);
}

}  // namespace
}  // namespace zezavedi::test
