/*
 * Walks the visible objects under a root and checks those that have text or can be used. Each must
 * lie in the free part of the screen, and labels get further checks of their wording, fit and
 * size. Expectations do not stop the walk, so one run reports every fault, and the screenshot is
 * still taken.
 */
#include "support/ScreenCheck.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

bool Holds(const Rect& outer, const Rect& inner) {
    // Measures how much of `inner` sticks out, and forgives less than one unit for rounding: 50
    // wide with 49.5 inside passes, with 48 inside fails.
    const Vec2 slack = inner.Size() - outer.Intersection(inner).Size();
    return slack.x < 1 && slack.y < 1;
}

void CheckText(const VisibleObject& seen) {
    const Label* label = seen.Object->Get<Label>();
    if (label == nullptr || seen.Object->GetInParents<TextField>() != nullptr) {
        return;
    }
    EXPECT_NE(label->Text(), "") << seen.Path;
    // Catches "@@" anywhere, or a whole text such as "ShowFooter". "Show" and "Show Footer" pass.
    EXPECT_THAT(label->Text(), testing::Not(testing::ContainsRegex("@@|^[A-Z][a-z]+([A-Z][a-z]+)+$")))
        << seen.Path;
    EXPECT_TRUE(Holds(seen.Object->LocalRect(), label->TextBounds())) << seen.Path << " overflows";
    // A label of size 30 may shrink to 18 to fit, but no further.
    EXPECT_GE(label->FittedFontSize(), 0.6F * label->FontSize()) << seen.Path << " is squeezed";
    // Scrolled content may be cut at the edge of its view.
    if (seen.Object->GetInParents<ScrollView>() == nullptr) {
        EXPECT_TRUE(Holds(seen.Shown, seen.Bounds)) << seen.Path << " is cut off";
    }
}

}  // namespace

void CheckScreen(const std::string& root, float adDp, const std::string& variant) {
    // Leaves the function when the root is not visible, before `Find` would throw.
    ASSERT_TRUE(Ui::Sees(root)) << root;
    const SceneObject& screen = *Ui::Find(root).Object;
    const Rect safe = Screen::SafeArea();
    // Turns dp into pixels at 160 dpi to one: an ad of 50 dp at 320 dpi raises the lower edge by
    // 100.
    const Rect free = Rect::Between({safe.X, safe.Y + adDp * Screen::Info().Dpi / 160}, safe.Max());
    for (const VisibleObject& seen : ListVisibleObjects()) {
        if (seen.Object->IsWithin(screen) && (seen.Text || seen.Interactable)) {
            EXPECT_TRUE(Holds(free, seen.Shown)) << seen.Path << " is under the notch or an ad";
            CheckText(seen);
        }
    }
    if (const char* folder = std::getenv("ZEZAVEDI_SCREENSHOTS")) {
        Ui::SaveScreenshot(fmt::format("{}/{}-{}.png", folder, variant, root));
    }
}

}  // namespace zezavedi::test
