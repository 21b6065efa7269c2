// Advertising in the whole game: the end of a round, and what the ads lie over.
#include <gmock/gmock.h>

#include "ads/stats/AdsStats.h"
#include "app/match/MatchTest.h"
#include "contracts/Services.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAds.h"
#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/IMediator.h"
#include "core/storage/DataCache.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "game/flow/Game.h"
#include "game/flow/TurnController.h"
#include "game/save/SaveLoad.h"
#include "shell/results/FinalMatchScreen.h"

namespace zezavedi::test {
namespace {

using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* Blocker = "FullscreenAdInteractionBlocker";

// Sets up a match one move from its end, finishes the round, and finds what the ads on the screen
// cover. OpenLastMove and FinishRound belong together: the second plays the very tile that the
// first deals.
class AdsInTheGameTest : public MatchTest {
protected:
    /// A phone whose server wants an interstitial after every round's result.
    static std::string Profile(std::string_view members) {
        // The doubled braces are fmt's escapes for single ones. The value of "AdsConfig" is itself
        // JSON inside a string, hence the escaped quotes. The members are spliced in after a
        // comma, so they must be at least one JSON member, without braces around them.
        return fmt::format(
            R"({{"remoteConfig": {{"AdsConfig": "{{\"EndRoundAfterResultsInterstitialProbability\": 1}}"}}, {}}})",
            members);
    }

    void LaunchWithAds(std::string_view patch, std::string_view device = "phone") {
        LaunchGame(patch, device);
        ReachMenu();
        // The footer has to be loaded before a test looks at what it covers, or the test would
        // pass for want of an ad.
        ASSERT_TRUE(AdvanceUntil([] { return Services::Ads()->IsFooterLoaded(); }));
        Advance(1);
    }

    void OpenAt(const Position& position) {
        // The position is saved first, because opening the mode is what picks up the saved match.
        SaveLoad::Save(position.AsSavedMatch(), position.Mode);
        Open(position.Mode);
        AwaitHumanTurn();
        Advance(2);
    }

    /// Opens a round that the human wins with the next tile.
    void OpenLastMove(int humanScore = 0) {
        // The human's only tile, 2-3, fits the 2 of the opening 1-2, so playing it empties the
        // hand and ends the round.
        OpenAt({.Opening = {1, 2}, .Human = {{2, 3}}, .Computer = {{6, 6}}, .HumanScore = humanScore});
    }

    void FinishRound() {
        PlayAt({2, 3}, {1, 2});
        AwaitResult();
        Advance(4);
    }

    /// The controls, and the texts, under an ad. Only paths that contain `within` count.
    static std::vector<std::string> Covered(std::string_view within = "") {
        const std::vector<VisibleObject> objects = ListVisibleObjects();
        // The search is for the name anywhere in the path, so an ad's own parts, such as its close
        // button, are not counted as covered by it. The loop below takes only paths that end in
        // the name, which are the ads themselves.
        const auto isPartOfAd = [](const VisibleObject& object) {
            return object.Path.find("/TestAd") != std::string::npos;
        };
        std::vector<std::string> covered;
        for (const VisibleObject& ad : objects) {
            if (!ad.Path.ends_with("/TestAd")) {
                continue;
            }
            for (const VisibleObject& object : objects) {
                // The size of the shared rectangle. An ad from x = 0 to 100 and a button from 80
                // to 150 give min(100, 150) - max(0, 80) = 20. If they only touch it is 0, and if
                // they are apart it is negative, so both axes must be above 0.
                const Vec2 overlap = glm::min(ad.Shown.Max(), object.Shown.Max()) -
                                     glm::max(ad.Shown.Min(), object.Shown.Min());
                const bool matters = object.Interactable || !object.Text.value_or("").empty();
                // A button as high as the screen is a backdrop, or the table.
                const bool isBackdrop = object.Shown.Size().y > Screen::Size().y / 2;
                if (matters && !isBackdrop && !isPartOfAd(object) && overlap.x > 0 && overlap.y > 0 &&
                    object.Path.find(within) != std::string::npos) {
                    covered.push_back(object.Path);
                }
            }
        }
        return covered;
    }

    static void ExpectRectangleClearOfCard(const std::string& panel) {
        SCOPED_TRACE(panel);
        // Both must be on the screen, since nothing is covered either when the card or the ad is
        // missing.
        EXPECT_TRUE(Ui::Sees(panel) && Ui::Sees("MrecAd"));
        EXPECT_THAT(Covered(panel), IsEmpty());
    }
};

TEST_F(AdsInTheGameTest, ARoundEndsWithAPaidInterstitialThatIsCountedAndReported) {
    // Other ads earn nothing here, so the total read after the relaunch can only come from the one
    // interstitial.
    LaunchWithAds(Profile(R"("mediation": {"revenueMicros": 0, "interstitial": {"revenueMicros": 12345}})"));
    OpenLastMove();
    FinishRound();
    EXPECT_TRUE(Ui::Sees("MrecAd"));
    EXPECT_FALSE(Ui::Sees("BannerAd"));

    Calls.Clear();
    Tap("Card/Continue");
    EXPECT_TRUE(Ui::Sees("InterstitialAd"));
    // The next round must wait behind the ad: the old one is still over until the ad is closed.
    EXPECT_TRUE(All().turnController->IsGameOver());
    User.TapText("Close");
    AwaitHumanTurn();
    EXPECT_TRUE(Ui::Sees("BannerAd"));
    EXPECT_FALSE(Ui::Sees("MrecAd"));
    EXPECT_EQ(Calls.Count("QVADSPlugin", "ShowInterstitial"), 1);
    EXPECT_THAT(Calls.To("Crashlytics"),
                Contains(R"(SetCustomKey("last_loaded_creative_interstitial","test-interstitial-2"))"));

    // A new launch makes the totals come from storage and not from the memory of the session that
    // counted them.
    Relaunch();
    EXPECT_EQ(DataCache::LoadData<std::int64_t>(ads::AdsStats::CumulativeLtvKey), 12345);
    for (const std::string_view key :
         {ads::AdsStats::ImpressionsPrefs, ads::AdsStats::DesiredImpressionsPrefs}) {
        EXPECT_EQ(DataCache::LoadData<ads::AdCounts>(key).value().at(AdType::Interstitial), 1) << key;
    }
}

TEST_F(AdsInTheGameTest, TheMenuBringsTheFooterOnceAtTheStartAndOnceBackFromAMatch) {
    LaunchGame();
    int shown = 0;
    // Listens before the menu is reached, so that the first opening is counted too.
    Services::Mediator()->Listen<AdOpened>(
        Scope, [&shown](const AdOpened& opened) { shown += opened.AdType == AdType::Footer ? 1 : 0; });
    ReachMenu();
    ASSERT_TRUE(AdvanceUntil([] { return Services::Ads()->IsFooterLoaded(); }));
    // Time for a second opening to show itself, which would make the count 2.
    Advance(2);
    EXPECT_EQ(shown, 1) << "at the start";

    OpenLastMove();
    // The question hides the footer, which comes back with the menu.
    Tap("Leave");
    // Forgets what opened during the match, so that only the return to the menu counts.
    shown = 0;
    Tap("QuitGame");
    ReachMenu();
    Advance(2);
    EXPECT_EQ(shown, 1) << "back from a match";
}

TEST_F(AdsInTheGameTest, TheShippedRulesSpareTheFirstRoundAndThenBringAnInterstitial) {
    LaunchWithAds("{}");
    int rounds = 0;
    Services::Mediator()->Listen<RoundFinished>(Scope, [&rounds] { ++rounds; });
    Open(GameModes::BLOCK);
    TheBot.StartsNextMatch = true;
    // The ad must be seen and hold the input at the same moment.
    ASSERT_TRUE(TheBot.PlayUntil([] { return Input::IsCaptured() && Ui::Sees("InterstitialAd"); }, 1200));
    // Two finished rounds by the time the ad appears mean that the first one ended without it.
    EXPECT_GE(rounds, 2);
}

// A way for the plug-in to fail when it is asked to show an ad.
struct Trouble {
    const char* Name;
    // Members for the phone's profile, spliced in by the fixture's function of the same name.
    const char* Profile;
    // Whether the blocker is still up after the wait, so that the player must tap it to go on.
    // Otherwise the game goes on by itself.
    bool NeedsTap = false;
};

constexpr Trouble Troubles[] = {
    {"NeverOpens", R"("mediation": {"show": "neverOpens"})", true},
    {"OpensLate", R"("calls": {"QVADSPlugin.ShowInterstitial": {"delay": 6}})", true},
    {"Refuses", R"("mediation": {"show": "refused"})"},
    {"ClosesUnshown", R"("mediation": {"show": "closesUnshown"})"},
    {"Throws", R"("calls": {"QVADSPlugin.ShowInterstitial": {"outcome": "throw"},
                            "QVADSPlugin.ShowMrec": {"outcome": "throw"}})"},
};

class TroubledPluginTest : public AdsInTheGameTest, public testing::WithParamInterface<Trouble> {};

TEST_P(TroubledPluginTest, ThePlayerGetsToTheNextRoundOnce) {
    LaunchWithAds(Profile(GetParam().Profile));
    OpenLastMove();
    FinishRound();
    int rounds = 0;
    // Listens only now, when the finished round's own start is past, so the count is of the rounds
    // that follow.
    Services::Mediator()->Listen<RoundStarted>(Scope, [&rounds] { ++rounds; });

    Tap("Card/Continue");
    Advance(3.5);
    // The time is chosen to fall before the late ad: it opens after 6, so at 3.5 only the blocker
    // is up.
    ASSERT_EQ(Ui::Sees(Blocker), GetParam().NeedsTap);
    if (GetParam().NeedsTap) {
        EXPECT_EQ(rounds, 0);
        Tap(Blocker);
    }
    Advance(3);
    // The late ad can come up after the tap, as 3.5 + 3 is past its delay of 6. It has to be
    // closed, and must not start another round: the count below stays at 1.
    if (Ui::Sees("InterstitialAd")) {
        User.TapText("Close");
    }
    AwaitHumanTurn();
    EXPECT_EQ(rounds, 1);
    // Each also holds for an empty list, so a trouble that throws nothing passes, while any
    // exception but the simulated one fails.
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::Each(HasSubstr("Simulated failure")));
}

INSTANTIATE_TEST_SUITE_P(Plugins, TroubledPluginTest, testing::ValuesIn(Troubles),
                         [](const auto& run) { return run.param.Name; });

/// The parameter is the plug-in's method that throws.
class UnstartedPluginTest : public AdsInTheGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnstartedPluginTest, TheGameIsPlayedWithoutAds) {
    // Launches directly and not through LaunchWithAds, which would wait for a footer that never
    // loads.
    LaunchGame(Profile(fmt::format(R"("calls": {{"QVADSPlugin.{}": {{"outcome": "throw"}}}})", GetParam())));
    ReachMenu();
    OpenLastMove();
    FinishRound();
    Tap("Card/Continue");
    AwaitHumanTurn();
    EXPECT_FALSE(Ui::Sees("TestAd"));
    // The failure must not be silent: the game goes on without ads, but an error is logged.
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::Not(IsEmpty()));
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::Each(HasSubstr("Simulated failure")));
}

INSTANTIATE_TEST_SUITE_P(Methods, UnstartedPluginTest,
                         testing::Values("SetMrecCallback", "EnableTestMode", "Initialize"));

class AdsOnEveryScreenTest : public AdsInTheGameTest, public testing::WithParamInterface<const char*> {};

TEST_P(AdsOnEveryScreenTest, NoAdCoversAControl) {
    LaunchWithAds("{}", GetParam());
    EXPECT_TRUE(Ui::Sees("BannerAd"));
    EXPECT_THAT(Covered(), IsEmpty()) << "in the menu";
    // Forces the rectangle over the menu, where it does cover controls, to prove that Covered can
    // find something. It is hidden again before the real checks go on.
    Services::Ads()->ShowMrec(false);
    RunFrames(2);
    ASSERT_THAT(Covered(), testing::Not(IsEmpty())) << "The check itself must be able to fail";
    Services::Ads()->HideMrec();
    RunFrames(2);
    for (const char* page : {"OpenRules", "OpenStatistics", "OpenSettings"}) {
        Tap(page);
        EXPECT_THAT(Covered(), IsEmpty()) << "after " << page;
        Tap("Close");
    }
    User.Back();
    Advance(1);
    ExpectRectangleClearOfCard("QuitQuestion");
    Tap("Cancel");
    Tap("Body/Fives");
    EXPECT_THAT(Covered(), IsEmpty()) << "at the set-up of a match";

    // The human holds the first 6 tiles of the set and the boneyard 14, from index 7 up to but not
    // including 21. The tile at index 6 is left out of both.
    OpenAt({.Opening = {6, 6},
            .Human = {TileSet.begin(), TileSet.begin() + 6},
            .Computer = {{5, 6}},
            .Boneyard = {TileSet.begin() + 7, TileSet.begin() + 21}});
    EXPECT_THAT(Covered(), IsEmpty()) << "at the boneyard";
    Tap("Leave");
    ExpectRectangleClearOfCard("LeaveQuestion");
    // The count below starts before the return to the menu, so a rectangle shown there as well as
    // on the question would make it 2.
    Calls.Clear();
    Tap("QuitGame");
    ReachMenu();
    Advance(1);
    Tap("Body/Draws");
    ExpectRectangleClearOfCard("ContinueQuestion");
    EXPECT_EQ(Calls.Count("QVADSPlugin", "ShowMrec"), 1) << "None may flash as the menu opens";

    OpenLastMove();
    EXPECT_TRUE(Ui::Sees("BannerAd"));
    EXPECT_THAT(Covered(), IsEmpty()) << "in the match";
    Tap("OpenSettings");
    EXPECT_THAT(Covered(), IsEmpty()) << "in the settings";
    User.Back();
    Advance(1);

    FinishRound();
    ExpectRectangleClearOfCard("RoundResult");

    // With 79 points already, winning this round wins the match too, so its end brings the trophy
    // and not the round's card.
    OpenLastMove(79);
    FinishRound();
    EXPECT_TRUE(Ui::Sees("TrophyWin"));
    EXPECT_THAT(Covered(), IsEmpty()) << "on the result of a match";
}

INSTANTIATE_TEST_SUITE_P(Devices, AdsOnEveryScreenTest, testing::Values("phone", "notch-phone", "tablet"));

}  // namespace
}  // namespace zezavedi::test
