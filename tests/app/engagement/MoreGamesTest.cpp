// The more-games strip and the mini store in the whole game.
#include <gmock/gmock.h>

#include "app/match/MatchTest.h"
#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/AttributionMessages.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"
#include "engagement/crosspromo/ministore/UiMiniStoreIconsPanel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "game/save/SaveLoad.h"
#include "support/ScreenCheck.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Keeps the cross-promotion reports in the order in which they arrive, so that a test can compare
// names, values and sequence in one matcher. Tests that need their own list of games call
// ConfigureGames before LaunchToMenu.
class MoreGamesTest : public MatchTest {
protected:
    // The members are spliced into a larger JSON object after a comma, so they come without outer
    // braces and must not be empty.
    void LaunchToMenu(std::string_view members = R"("installedApps": [])",
                      std::string_view device = "phone") {
        LaunchGame(fmt::format(R"({{"mediation": {{"fill": false}}, {}}})", members), device);
        ReachMenu();
        // Listening starts once the menu is reached, so whatever is reported during the launch is
        // not collected.
        Services::Mediator()->Listen<AnalyticsEvent>(Scope, [this](const AnalyticsEvent& event) {
            if (event.EventId.starts_with("qv_cp_")) {
                // A report reads like "qv_cp_click g1": the event and its first parameter. Further
                // parameters are dropped.
                _reports.push_back(event.EventId + " " + event.Parameters.at(0).ToString());
            }
        });
    }

    // The human's one tile fits the 2 of 1|2, so laying it empties the hand and ends the round,
    // and the computer's 6|6 adds twelve points to the 79. The position has to be saved before
    // Open, which takes it up.
    void WinMatch() {
        const Position position{.Opening = {1, 2}, .Human = {{2, 3}}, .Computer = {{6, 6}}, .HumanScore = 79};
        game::SaveLoad::Save(position.AsSavedMatch(), position.Mode);
        Open(position.Mode);
        AwaitHumanTurn();
        Advance(2);
        PlayAt({2, 3}, {1, 2});
        AwaitResult();
        Advance(4);
    }

    // A count of two gives g1 with "Game 1" and g2 with "Game 2", both with the same icon.
    void ConfigureGames(int count) {
        std::vector<std::string> games;
        for (int number = 1; number <= count; ++number) {
            games.push_back(
                fmt::format(R"({{"Id": "g{0}", "Icon": "games/hexumi", "AppName": "Game {0}"}})", number));
        }
        OverrideAsset("Configurations/CrossPromoConfiguration.json",
                      fmt::format(R"({{"Enabled": true, "Entries": [{}]}})", fmt::join(games, ",")));
    }

    // Opens the store by message instead of by a tap on an icon, so the reports name "internal" as
    // the opener.
    void OpenStore() {
        Services::Mediator()->Send(OpenMiniStorePanel());
        Advance(3);
    }

    void Press(std::string_view text) {
        User.TapText(text);
        Advance(2);
    }

    // Empties the list as it hands it over, so a call returns just what came since the one before.
    std::vector<std::string> TakeReports() { return std::exchange(_reports, {}); }

    // Looks at the Mrec bans alone and compares the whole text of the reason.
    static bool StoreBansAds() {
        return std::ranges::count(Services::AdVisibilityBanManager()->BansOf(AdType::Mrec),
                                  "CP mini store is open", &AdVisibilityBan::BanReason) > 0;
    }

private:
    std::vector<std::string> _reports;
};

// Game 1 counts as installed. It is therefore reported after g2, and a tap on it opens the other
// app and reports nothing.
TEST_F(MoreGamesTest, TheStripComesWithEveryMatchResultAndGoesWithItOrWithItsScene) {
    ConfigureGames(2);
    LaunchToMenu(R"("installedApps": ["g1"])");
    for (const char* wayOut : {"Card/Menu", "PlayAgain"}) {
        SCOPED_TRACE(wayOut);
        WinMatch();
        // The strip is already up by now, as the next test finds it without this message. Asking
        // once more must not double the impressions.
        Services::Mediator()->Send(OpenMoreGamesPanel());
        EXPECT_THAT(TakeReports(), ElementsAre("qv_cp_impression g2", "qv_cp_impression g1"));
        Press("Game 1");
        EXPECT_TRUE(Ui::Sees("OtherApp"));
        EXPECT_THAT(TakeReports(), IsEmpty());
        Press("Back to the game");

        User.Tap(wayOut);
        Advance(3);
        EXPECT_FALSE(Ui::Sees("Strip"));
    }
}

TEST_F(MoreGamesTest, AnIconOfTheStripLeadsThroughTheMiniStoreToTheStorePage) {
    ConfigureGames(1);
    LaunchToMenu();
    WinMatch();
    // Drops the strip's own impressions, so that the next list begins with the tap.
    TakeReports();
    Press("Game 1");
    EXPECT_THAT(TakeReports(), ElementsAre("qv_cp_store_app_impression g1",
                                           "qv_cp_store_show MoreGamesPanelIcons", "qv_cp_click g1"));
    EXPECT_TRUE(StoreBansAds());
    // Opening the mini store is not yet a visit to the store page; that event takes a tap in the
    // grid.
    EXPECT_FALSE(Services::Mediator()->TryGetLastMessage<CrossPromoStoreEvent>());

    User.Tap("Grid/Game");
    const auto store = Services::Mediator()->TryGetLastMessage<CrossPromoStoreEvent>().value();
    EXPECT_THAT((std::vector{store.AppID, store.Campaign, store.OpenFrom}),
                ElementsAre("g1", "com.example.zezavedi-store", "MiniStorePanelIcons"));
    // The call to the platform may come some frames after the event, so it is awaited.
    EXPECT_TRUE(AdvanceUntil(
        [this] { return testing::Value(Calls.To("Application"), Contains(HasSubstr("id=g1"))); }));
    engagement::UiMiniStoreIconsPanel::Instance()->ClosePanel();
    // After a tap, closing adds no "no_action" report, unlike the visit in the next test.
    EXPECT_THAT(TakeReports(), ElementsAre("qv_cp_store_app_click g1"));
    EXPECT_FALSE(StoreBansAds());
}

TEST_F(MoreGamesTest, ThePortraitStoreHoldsSixGamesAndReportsAVisitWithoutATap) {
    ConfigureGames(8);
    LaunchToMenu();
    OpenStore();
    EXPECT_TRUE(Ui::SeesText("Game 6"));
    EXPECT_FALSE(Ui::SeesText("Game 7"));
    TakeReports();
    // Asking for a store that is already open reports nothing: the list below holds just the entry
    // for leaving without a tap.
    OpenStore();
    User.Back();
    EXPECT_THAT(TakeReports(), ElementsAre("qv_cp_store_show_no_action internal"));

    // While it is still closing.
    OpenStore();
    Press("Tap here to close");
    // Neither way of closing may leave the ban or the captured input behind, or pass on to the
    // question about quitting.
    EXPECT_FALSE(StoreBansAds() || Input::IsCaptured() || Ui::Sees("QuitQuestion"));
}

TEST_F(MoreGamesTest, OnAWideScreenTwelveGamesScrollOrExpand) {
    ConfigureGames(12);
    LaunchToMenu(R"("screen": {"width": 1920, "height": 1080})");
    OpenStore();
    CheckScreen("MiniStore", 0, "scrolling");
    EXPECT_TRUE(Ui::SeesText("Game 1"));
    EXPECT_FALSE(Ui::SeesText("Game 12"));
    User.Drag(Ui::FindText("Game 6").Shown.Center(), {0, 500});
    Advance(2);
    EXPECT_TRUE(Ui::SeesText("Game 12"));

    // Swaps the scrolling store of the scene for one that has arrows to expand and shrink it.
    Scenes::FindObject("MiniStore")->Destroy();
    engagement::AddMiniStore(true);
    OpenStore();
    for (const std::string arrow : {"Expand", "Shrink"}) {
        User.Tap(arrow);
        Advance(1);
        CheckScreen("MiniStore", 0, arrow);
        EXPECT_TRUE(Ui::SeesText("Game 9"));
        // Expanding brings the twelfth game into view and shrinking hides it again, while the
        // ninth is seen both times.
        EXPECT_EQ(Ui::SeesText("Game 12"), arrow == "Expand");
    }
}

class MoreGamesScreens : public MoreGamesTest,
                         public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// ConfigureGames is not called here, so the names and icons are those of the game's own
// configuration.
TEST_P(MoreGamesScreens, NothingIsClippedOrCovered) {
    const auto [device, language] = GetParam();
    LaunchToMenu(fmt::format(R"("language": "{}")", language), device);
    WinMatch();
    // The strip is checked with the height of the footer ad, the store further down with none.
    CheckScreen("MoreGames", static_cast<float>(ThePhone().Profile().FooterAdHeightInDp()),
                device + "-" + language);
    // Screen coordinates grow upwards, so this puts the top of the strip below the bottom edge of
    // the card.
    EXPECT_LT(Ui::Find("Strip").Bounds.Max().y, Ui::Find("MatchResult/View/Card").Bounds.Y);
    const VisibleObject name = Ui::FindText("Orlavet");
    // The visible part of the name is as high as the whole name, within a pixel, so no edge cuts
    // through it.
    EXPECT_NEAR(name.Shown.Height, name.Bounds.Height, 1);
    Press("Orlavet");
    CheckScreen("MiniStore", 0, device + "-" + language);
    EXPECT_TRUE(StoreBansAds());
}

INSTANTIATE_TEST_SUITE_P(On, MoreGamesScreens,
                         testing::Combine(testing::Values("phone", "notch-phone", "tablet"),
                                          testing::Values("en", "de", "el")));

}  // namespace
}  // namespace zezavedi::test
