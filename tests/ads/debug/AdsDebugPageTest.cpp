/*
 * Drives the ads debug page through its buttons and fields and reads its texts back, over the
 * modules that `AdsTest` starts. One test follows the page from before the ads start until after,
 * the other an ad rectangle to its placeholder.
 */
#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/DebugPages.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using testing::HasSubstr;

using AdsDebugPageTest = AdsTest;

TEST_F(AdsDebugPageTest, ShowsTheStateOnceTheAdsHaveStarted) {
    // Without `Start` the post-init step still waits, which gives the page its unfinished state to
    // show.
    Create(R"({"MediationType": "PBMaxFloor", "CloseMenuInterstitialProbability": 0.25})");
    const PageTester page(ads::DeclareAdsDebugPage());
    EXPECT_EQ(page.Value("Ad State"), "STATUS: Ads module not finalized");
    EXPECT_THAT(page.Value("Configs"), HasSubstr("Config not yet loaded"));
    EXPECT_THAT(page.Value("PostBidding Data", 2),
                HasSubstr("Floor prices: 2, 0.5\n\nPer-Network Waterfalls:"));

    Start();
    page.Press("Show Mrec Top Centered");
    page.Press("Add $1 to LTV");
    EXPECT_THAT(page.Value("Configs"), HasSubstr("CloseMenu: 0.25"));
    EXPECT_THAT(page.Value("Ad Bans"), HasSubstr("MRec is shown."));
    EXPECT_THAT(page.Value("Info", 1), HasSubstr("Adapter: TestAdapter"));
    EXPECT_THAT(page.Value("Stats"), HasSubstr("Cumulative LTV: 1000300"));
}

TEST_F(AdsDebugPageTest, TheRectangleGoesWhereItsPlaceholderIs) {
    Launch();
    const PageTester page(ads::DeclareAdsDebugPage());
    page.Type("X", "500");
    page.Type("Y", "700");
    page.Press("Create Mrec Placeholder");
    page.Press("Show Mrec at Placeholder");
    RunFrames(5);
    const Rect placeholder = Ui::Find("Mrec Placeholder").Bounds;
    EXPECT_LT(glm::distance(placeholder.Center(), Vec2(500, 700)), 0.1);
    // The ad is measured against the placeholder, not the typed point, since that is what it has
    // to follow.
    EXPECT_LT(glm::distance(Ui::Find("MrecAd/TestAd").Bounds.Center(), placeholder.Center()), 1);

    // Closing the page must take the placeholder with it.
    page.Page().Close();
    EXPECT_FALSE(Ui::Sees("Mrec Placeholder"));
}

}  // namespace
}  // namespace zezavedi::test
