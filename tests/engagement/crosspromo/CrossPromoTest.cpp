/*
 * Starts the cross promotion module on a phone with game a installed and checks the order of the
 * promoted games, the icons that show them, the events of a click and the layout numbers. The
 * fixture first configures five entries; `Start` then sets the phone and the remote order before
 * the modules start, since the order is read at that moment. Results are read from `Order`, from
 * collected bus messages, from the log and from recorded platform calls. The layout test needs
 * none of this and calls the size rules directly.
 */
#include <gmock/gmock.h>

#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AttributionMessages.h"
#include "engagement/DebugPages.h"
#include "engagement/Modules.h"
#include "engagement/crosspromo/CrossPromo.h"
#include "engagement/crosspromo/FeaturedIcons.h"
#include "engagement/crosspromo/ministore/MiniStoreRules.h"
#include "engagement/crosspromo/moregames/MoreGamesParts.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using namespace engagement;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CrossPromoTest : public ModuleTest {
protected:
    /// The games a, b and c, of which a is installed, among two that must never be promoted.
    CrossPromoTest() {
        CrossPromoConfiguration asset;
        asset.Enabled = true;
        for (const std::string id : {"a", "com.example.zezavedi", "b", "", "c"}) {
            asset.Entries.push_back(
                {.Id = id, .Icon = "icon", .TrackId = "track-" + id, .AppName = "Game " + id});
        }
        Configure(asset);
    }

    void Start(const std::string& remoteOrder = "") {
        StartPhone(R"({"installedApps": ["a"]})");
        // An empty string is what the tests use for no remote order, and the configured order b,
        // c, a then applies, with a last because it is installed.
        Remote.Values["cp_sorting_provider"] = remoteOrder;
        StartModules({DeclareCrossPromo(), Given<IRemoteConfig>(Remote)});
    }

    static std::string Order() {
        std::string ids;
        for (const GameEntry& game : Started<ICrossPromo>().Entries()) {
            ids += game.Id;
        }
        return ids;
    }

    FakeRemoteConfig Remote;
};

TEST_F(CrossPromoTest, TheRemoteOrderCountsAndInstalledGamesComeLast) {
    // A usable object decides both order and membership. In the third case the keys run a, c, x,
    // b: x is unknown and only warned about, a moves to the end as installed, and "cba" remains.
    // In the fourth, b is switched off, "C" doesn't match c because case counts, and a and c
    // aren't named, so nothing is left. An array, a value that isn't a boolean and broken JSON
    // each fall back to "bca".
    const struct {
        const char* Remote;
        const char* Order;
        const char* Warning;
    } cases[] = {
        {"", "bca", "aren't set"},
        {"{}", "bca", "aren't set"},
        {R"({"a": true, "c": true, "x": true, "com.example.zezavedi": true, "b": true})", "cba",
         "App id x from remote"},
        {R"({"b": false, "": true, "C": true})", "", "App id b from local"},
        {R"(["c"])", "bca", "[CP_SORT]"},
        {R"({"c": true, "b": 1})", "bca", "[CP_SORT]"},
        {"{", "bca", "[CP_SORT]"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Remote);
        // Warnings left from the case before are dropped, so that the expected text must come from
        // this start.
        TakeLog(LogLevel::Warning);
        Start(example.Remote);
        EXPECT_EQ(Order(), example.Order);
        EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr(example.Warning)));
    }
}

TEST_F(CrossPromoTest, AFetchSortsAgainByTheOrderReadAtTheStart) {
    Start(R"({"b": true, "c": true})");
    // Calls made during the start are forgotten, so the count below belongs to the fetch alone:
    // one question each for b and c, which proves that the sort ran again. The fetched order names
    // only c, yet "bc" stays until another start.
    Calls.Clear();
    Remote.Fetch({{"cp_sorting_provider", R"({"c": true})"}});
    EXPECT_EQ(Order(), "bc");
    EXPECT_EQ(Calls.Count("NativePackageManager", "isPackageInstalled"), 2);
}

TEST_F(CrossPromoTest, FeaturedIconsShowTheGamesInTurnAndTheDebugPageCountsThem) {
    Start();
    const auto& impressions = Collect<RecordCrossPromoImpression>();
    std::string shown;
    // Three games are promoted, so the fourth icon wraps round to b. Each icon also sends one
    // impression.
    for (int icon = 0; icon < 4; ++icon) {
        SceneObject& object = SceneObject::Create("Featured");
        auto& handler = object.Add<SettingsFeaturedIconHandler>();
        handler.image = object.Add<Image>();
        RunFrames();
        shown += handler.CurrentEntry().value().Id;
    }
    EXPECT_EQ(shown, "bcab");
    ASSERT_EQ(impressions.size(), 4);
    EXPECT_EQ(impressions[0].Campaign, "com.example.zezavedi-settings-button-icon");

    const PageTester page(DeclareCrossPromoDebugMenu());
    // The index counts icons shown and doesn't wrap with the games: it is 4 here, not 1. Games are
    // numbered from 1 in display order, which makes a the third.
    EXPECT_THAT(page.Value("Data"),
                testing::AllOf(HasSubstr("Featured Icon index: 4"), HasSubstr("03. Game a, a, installed")));
    page.Press("Dump RCSortingProvider structure");
    // The dump follows the configuration, not the promoted list, so it holds all five ids in their
    // configured order, the empty one included.
    EXPECT_THAT(TakeLog(LogLevel::Info),
                Contains(R"({"a":true,"com.example.zezavedi":true,"b":true,"":true,"c":true})"));
}

TEST_F(CrossPromoTest, AClickNeedsItsIdAndOpensTheStoreOnlyWhenAskedTo) {
    Start();
    const auto& events = Collect<AnalyticsEvent>();
    const auto& stores = Collect<CrossPromoStoreEvent>();
    // The first click has no id and sends nothing at all. The second is recorded without a store
    // event. The third does both, so it is `events[1]` but `stores[0]`.
    CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMediaTypes::Icon, "", "7", true);
    CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMediaTypes::Icon, "b", "7", false);
    CrossPromoAnalyticsHelper::DispatchResourceClick(CrossPromoMediaTypes::MiniStorePainelIcons, "c", "",
                                                     true);
    ASSERT_EQ(events.size(), 2);
    EXPECT_THAT(events[1].Parameters, ElementsAre(QvParameter("appID", "c"), QvParameter("media", "Unknown"),
                                                  QvParameter("compaign", "Unknown")));
    ASSERT_EQ(stores.size(), 1);
    EXPECT_EQ(stores[0].AppID, "c");
    EXPECT_EQ(stores[0].GroupId, "cross_promotion");
}

TEST(CrossPromoLayoutTest, IconsAndCellsFollowTheScreen) {
    // With five icons the width is 1000 / 4.5 = 222.2, so four and a half of them span the panel;
    // four icons don't follow that division.
    EXPECT_FLOAT_EQ(UiMoreGamesIconsPanelFactory::IconWidth({1000, 200}, 4), 220);
    EXPECT_FLOAT_EQ(UiMoreGamesIconsPanelFactory::IconWidth({1000, 200}, 5), 1000 / 4.5F);

    // The content takes 80% of a phone's width, 0.8 * 1080 = 864, and half of the tablet's, 1536 /
    // 2 = 768. Its height is a quarter of the screen at 2340 (585) and on the tablet (512), but
    // 600 at 1920, where a quarter would be 480.
    const MiniStoreMetrics phone = MiniStoreRules::Portrait({}, {.Size = {1080, 1920}});
    EXPECT_EQ(phone.Content, Vec2(864, 600));
    EXPECT_EQ(phone.Padding, (Insets{25, 25, 24, 0}));
    EXPECT_FLOAT_EQ(phone.Cell.y, 255);
    EXPECT_NEAR(phone.Spacing.x, 76.84, 0.01);
    EXPECT_FLOAT_EQ(MiniStoreRules::Portrait({}, {.Size = {1080, 2340}}).Content.y, 585);
    EXPECT_EQ(MiniStoreRules::Portrait({}, {.Size = {1536, 2048}, .IsTablet = true, .IsIos = true}).Content,
              Vec2(768, 512));

    const MiniStoreScreen wide{.Size = {2000, 1000}, .HasSideNotch = true};
    // Five cells share four gaps: 1600 - 48 - 937.5 leaves 614.5, or 153.625 for each gap. A
    // single cell has no gap to divide by, and its spacing must come out as 0.
    EXPECT_FLOAT_EQ(MiniStoreRules::Landscape({}, wide, 5).Spacing.x, (1600 - 48 - 5 * 187.5F) / 4);
    EXPECT_EQ(MiniStoreRules::Landscape({}, wide, 1).Spacing.x, 0);
    EXPECT_NEAR(MiniStoreRules::Expand({}, wide).Spacing.y, 85, 0.01);
}

}  // namespace
}  // namespace zezavedi::test
