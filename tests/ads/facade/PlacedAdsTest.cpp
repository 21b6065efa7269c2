/*
 * Covers the ads that share the screen with the game, the footer and the rectangle, from the
 * facade down to the calls the plug-in receives. Create builds the modules and Start sets them
 * going, so a test can act between the two, while Launch is used where that gap does not matter.
 * What is visible follows from the last wish, the bans and the other placed ad together. The
 * footer's height also outlives a launch, and several tests depend on that.
 */
#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/height/BannerHeightUiAutoAdjuster.h"
#include "contracts/ads/IBannerHeightProvider.h"
#include "core/bus/Messages.h"
#include "engine/graphics/Canvas.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PlacedAdsTest : public AdsTest {
protected:
    // Looks the provider up at each call, so the answer still belongs to the current modules after
    // a second Create.
    static int FooterHeight() { return Started<IBannerHeightProvider>().FooterHeight(); }
};

TEST_F(PlacedAdsTest, TheFooterIsShownWhileItIsWantedAndHasNoBan) {
    Create();
    Start();
    EXPECT_THAT(TakeTrace(), ElementsAre("opened Footer", "toggled Show Bottom"));
    // The footer is already open, so the call returns false and opens nothing; only the toggle is
    // announced.
    EXPECT_FALSE(Ads().ShowFooter(true));
    EXPECT_THAT(TakeTrace(), ElementsAre("toggled Hide Top"));

    const AdVisibilityBan first("Settings");
    const AdVisibilityBan second("Rules");
    Bans().AddBan(AdType::Footer, first);
    Bans().AddBan(AdType::Footer, second);
    // One ban is still in force, so the footer stays away and ShowFooter reports false. It opens
    // by itself when the last ban goes, because it is still wanted.
    Bans().RemoveBan(AdType::Footer, first);
    EXPECT_FALSE(Ads().ShowFooter());
    EXPECT_FALSE(Ads().IsFooterVisible());
    Bans().RemoveBan(AdType::Footer, second);
    EXPECT_THAT(TakeTrace(), ElementsAre("opened Footer"));

    Bans().AddBan(AdType::Footer, first);
    // Hiding under a ban changes the wish, so lifting the ban brings nothing back.
    Ads().HideFooter();
    Bans().RemoveBan(AdType::Footer, first);
    EXPECT_FALSE(Ads().IsFooterVisible());
}

TEST_F(PlacedAdsTest, WhatIsAskedBeforeTheStartIsCarriedOutThen) {
    Create();
    Ads().HideFooter();
    // Returns false because nothing can be shown yet, but the position is kept for Start.
    EXPECT_FALSE(Ads().ShowMrec(Vec2(2.5F, 1003.5F), false));
    Start();
    EXPECT_THAT(Trace, ElementsAre("opened Mrec"));
    const Rect ad = Ui::Find("MrecAd/TestAd").Bounds;
    // Both halves go to the even neighbour: 2.5 becomes 2 and 1003.5 becomes 1004.
    EXPECT_NEAR(ad.Min().x, 2, 0.01);
    EXPECT_NEAR(ad.Max().y, 1004, 0.01);
}

TEST_F(PlacedAdsTest, TheRectanglePushesTheFooterAwayUntilItIsHiddenEvenUnderABan) {
    Launch();
    EXPECT_TRUE(Ads().ShowMrec(false));
    EXPECT_FALSE(Ads().IsFooterVisible());

    Bans().AddBan(AdType::Mrec, AdVisibilityBan("Settings"));
    EXPECT_FALSE(Ads().IsMrecVisible());
    // The ban has already taken the rectangle off the screen, yet this call must still count, as
    // it is what gives the footer its place back.
    Ads().HideMrec();
    EXPECT_TRUE(Ads().IsFooterVisible());
}

TEST_F(PlacedAdsTest, TheFootersHeightIsCorrectedByTheFirstAdAndRemembered) {
    Configuration.StartWithZeroHeightFooter = true;
    Create();
    Canvas& canvas = Canvas::Create("Canvas", {.Scaler = {.ReferenceResolution = Vec2(540, 960)}});
    SceneObject& strip = canvas.Object().AddChild("Strip");
    strip.Add<ads::BannerHeightUiAutoAdjuster>(strip, canvas);
    const auto& changes = Collect<FooterHeightChanged>();
    EXPECT_EQ(FooterHeight(), 0);

    Start();
    // However long the footer runs here, its height is announced once.
    Advance(40);
    EXPECT_EQ(FooterHeight(), 131);
    EXPECT_EQ(changes.size(), 1U);
    // The canvas is laid out for a width of 540 on a screen twice as wide, so 131 pixels become
    // 65.5 units.
    EXPECT_EQ(strip.Size().y, 65.5F);

    Create(R"({"AdUnits": {"Footer": ""}})");
    // The remembered 131 wins over the configured zero until Start finds that this launch has no
    // footer.
    EXPECT_EQ(FooterHeight(), 131);
    Start();
    EXPECT_EQ(FooterHeight(), 0);
    EXPECT_THAT(Calls.To("QVADSPlugin"), Contains("UpdateAllowedTypes(false,true,true,true)"));
}

TEST_F(PlacedAdsTest, AReinitializationTellsThePluginAndBringsTheFooterBack) {
    Launch();
    Ads().HideFooter();
    // Drops the calls of the launch, so the list below holds those of the reinitialization alone.
    Calls.Clear();
    std::optional<AdsPermissions> announced;
    Ads().OnAdsReinitialized().Add(Scope, [&](AdsPermissions permissions) { announced = permissions; });

    Started<ads::Ads>().ReinitializeAdsAsync();
    EXPECT_THAT(Calls.To("QVADSPlugin"),
                ElementsAre("UpdateAllowedTypes(true,true,true,true)", "ShowBanner()"));
    EXPECT_EQ(announced, Ads().Permissions());
}

TEST_F(PlacedAdsTest, AStoredHeightThatNoFooterCanHaveIsIgnored) {
    // Both values fit an int, so reading them succeeds and only a check of their range can reject
    // them.
    for (const int height : {-7, 2'000'000'000}) {
        // Must come before Create, which is when the stored height is picked up.
        Preferences::SetInt("Game_LastFooterHeight", height);
        Create();
        EXPECT_EQ(FooterHeight(), 131) << height;
    }
}

TEST_F(PlacedAdsTest, WhatThePluginThrowsAtTheSoundSettingDoesNotReachTheSender) {
    Launch("{}", R"({"calls": {"QVADSPlugin.SetAudioMuted": {"outcome": "throw"}}})");
    // The exception has to end in the log, because on the bus it would reach whoever changed the
    // setting.
    EXPECT_NO_THROW(Bus().Send(SoundStateChanged{.IsOn = false}));
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 1U);
}

TEST_F(PlacedAdsTest, ThePluginHearsOfTheSoundAndOfThePlayersRealAnswer) {
    Launch("{}", R"({"country": "DE"})");
    Calls.Clear();
    Bus().Send(SoundStateChanged{.IsOn = false});
    Consent.GiveConsent();
    Consent.WithdrawConsent();
    // The consent form announces a refusal like this.
    Consent.OnConsentGiven().Raise();
    EXPECT_THAT(Calls.To("QVADSPlugin"),
                ElementsAre("SetAudioMuted(true)", testing::EndsWith(",true)"), testing::EndsWith(",false)"),
                            testing::EndsWith(",false)")));
}

}  // namespace
}  // namespace zezavedi::test
