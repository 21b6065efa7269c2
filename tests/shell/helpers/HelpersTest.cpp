/*
 * Exercises the shell's small helpers one by one, without launching the whole shell. The analytics
 * names are checked as plain functions over an enum declared here, half of it tagged. The other
 * tests share a fixture that puts a fresh canvas on a simulated phone, attach the helper to an
 * object on it, and read back positions, scales or opened links. Where the kind of phone matters,
 * the test starts one itself before it builds the canvas.
 */
#include "engine/graphics/Canvas.h"
#include "engine/graphics/DrawOrder.h"
#include "engine/graphics/Label.h"
#include "engine/platform/Links.h"
#include "shell/bridge/AppScreen.h"
#include "shell/helpers/EnumNames.h"
#include "shell/helpers/UiAnimation.h"
#include "shell/legal/SimpleOpenHyperlinks.h"
#include "shell/notch/PageAdjusters.h"
#include "shell/notch/TransformSaver.h"
#include "style/Widgets.h"
#include "support/PhoneTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace game;

enum class Shop { GoldCoins, NoAds };
ZZ_ENUM(Shop, GoldCoins, NoAds);

// Tags GoldCoins alone, so that NoAds still shows what happens without a tag: its name in lower
// case.
constexpr auto AnalyticsTagsOf(TypeTag<Shop>) {
    return std::to_array<Enumerator>({{"IAP_Coins", Shop::GoldCoins}});
}

TEST(AnalyticsNames, ATagWinsOverTheNameInLowerCase) {
    using AnalyticsNameStringExtension::GetAnalyticsName;
    using AttributesHelper::GetName;
    EXPECT_EQ(GetAnalyticsName(AppScreen::EndRoundZezavediMULT_5), "endroundzezavedimult_5");
    EXPECT_EQ(GetAnalyticsName(Shop::GoldCoins), "IAP_Coins");
    EXPECT_EQ(GetAnalyticsName(Shop::NoAds), "noads");
    // A value that has no enumerator comes out as its number, so 7 gives "7".
    EXPECT_EQ(GetAnalyticsName(static_cast<Shop>(7)), "7");
    EXPECT_EQ(GetName(Shop::GoldCoins), "GoldCoins");
}

class ShellHelpers : public PhoneTest {
protected:
    static SceneObject& NewCanvas() {
        return style::AddCanvas("Canvas", 0, style::CanvasFit::Height).Object();
    }
};

// The start is read before any time passes, so the animation has to place the panel there within
// the call itself. Each slide goes on from where the last one ended: the horizontal exit leaves x
// at -200, and the vertical exit then moves y alone, from (-200, 0) to (-200, -100).
TEST_F(ShellHelpers, APanelSlidesByItsOwnSize) {
    SceneObject& panel = style::AddBox(NewCanvas(), "Panel", style::Centered({200, 100}));
    const auto path = [&] {
        const Vec2 from = panel.AnchoredPosition();
        Advance(0.6);
        return std::pair(from, panel.AnchoredPosition());
    };
    UiAnimation::AnimateHorizontalPanel(panel, true);
    EXPECT_EQ(path(), std::pair(Vec2(-200, 0), Vec2(0, 0)));
    UiAnimation::AnimateVerticalPanel(panel, true);
    EXPECT_EQ(path(), std::pair(Vec2(0, -100), Vec2(0, 0)));
    UiAnimation::AnimateHorizontalPanel(panel, false);
    EXPECT_EQ(path(), std::pair(Vec2(0, 0), Vec2(-200, 0)));
    UiAnimation::AnimateVerticalPanel(panel, false);
    EXPECT_EQ(path(), std::pair(Vec2(-200, 0), Vec2(-200, -100)));
}

// A notch by itself changes nothing at a height of 1920, and a height of 2400 by itself shrinks
// the header; the page is inset when both come together. The button starts at (5, 5), so the first
// case also shows it left alone.
TEST_F(ShellHelpers, APageIsAdjustedByTheScreensShapeAndItsNotch) {
    const struct {
        const char* Screen;
        float Inset;
        float HeaderScale;
        Vec2 Close;
    } cases[] = {
        {R"("height": 1920, "safeAreaInsets": {"top": 80})", 0, 1, {5, 5}},
        {R"("height": 2400)", 0, 0.8001F, {0, 5}},
        {R"("height": 2400, "safeAreaInsets": {"top": 80})", 146.4F, 0.8001F, {0, 5}},
        {R"("height": 1350)", 0, 1, {-60, -44}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Screen);
        StartPhone(fmt::format(R"({{"screen": {{{}}}}})", each.Screen));
        SceneObject& page = style::AddBox(NewCanvas(), "Page");
        // The page stays inactive until the three references are set, because the adjustment is
        // expected as soon as it is activated.
        page.SetActive(false);
        auto& adjuster = page.Add<NotchRules>();
        adjuster.parentRect = page;
        adjuster.headerRect = page.AddChild("Header");
        adjuster.closeButton = style::AddBox(page, "Close", style::Centered({}, {5, 5}));
        page.SetActive(true);
        EXPECT_NEAR(page.OffsetMin().y, each.Inset, 1e-3);
        EXPECT_NEAR(adjuster.headerRect->LocalScale().x, each.HeaderScale, 1e-4);
        EXPECT_EQ(adjuster.closeButton->AnchoredPosition(), each.Close);
    }
}

// The first call fills the shared data with (1, 2). The second neither applies nor overwrites it,
// which the third proves by moving its root from (7, 7) to (1, 2). That root has no children
// although two were recorded, so a mismatch must be tolerated.
TEST_F(ShellHelpers, RecordedRectanglesAreImposedOnlyUnderANotch) {
    const auto data = std::make_shared<TransformData>();
    const auto apply = [&](std::string_view device, Vec2 position, int children) {
        StartPhone("{}", device);
        SceneObject& root = style::AddBox(NewCanvas(), "Root", style::Centered({10, 10}, position));
        for (int child = 0; child < children; ++child) {
            root.AddChild("Child");
        }
        auto& saver = root.Add<TransformSaver>();
        saver.SOData = data;
        saver.DoTheStuff();
        return root.AnchoredPosition();
    };
    apply("phone", {1, 2}, 2);
    EXPECT_EQ(apply("phone", {7, 7}, 2), Vec2(7, 7));
    EXPECT_EQ(apply("notch-phone", {7, 7}, 0), Vec2(1, 2));
}

TEST_F(ShellHelpers, OnlyAClickOnALinkOpensIt) {
    std::vector<std::string> opened;
    Links::SetHandler([&opened](const std::string& url) { opened.push_back(url); });
    Label& label =
        style::AddLabel(NewCanvas(), "Text", "<link=first>first</link> and so on <link=other>other</link>",
                        style::Fonts::Body);
    label.SetTouchable(true);
    label.Object().Add<SimpleOpenHyperlinks>();
    Ui user(TheEngine);
    // The tap at 0 falls on the plain words between the links, and the one 10 units inside the
    // text's right edge falls on "other".
    for (const float x : {0.0F, label.TextBounds().Max().x - 10}) {
        user.Tap(LocalToScreen(label.Object(), {x, 0}));
    }
    EXPECT_THAT(opened, testing::ElementsAre("other"));
}

}  // namespace
}  // namespace zezavedi::test
