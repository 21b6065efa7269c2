#include "app/debug/DebugMenuTest.h"
#include "app/match/MatchTest.h"
#include "contracts/engagement/IAppRating.h"
#include "core/storage/DataCache.h"
#include "core/util/time/DateTime.h"
#include "debug/menu/DebugPageRefs.h"
#include "engine/backend/Offscreen.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scenes.h"
#include "game/flow/TurnController.h"
#include "shell/flow/Loader.h"
#include "shell/results/FinalGameScreen.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using namespace game;

/// A screen that waits for the player wakes only for its timers.
constexpr double MostWakeUpsASecond = 2;

template <class Fixture>
class Sleeping : public Fixture {
protected:
    static constexpr double StillSeconds = 30;

    /// Once the screen has settled, as a still window runs it; `onSettled` comes between the two.
    void ExpectToSleep(std::string_view screen, const std::function<void()>& onSettled = {}) {
        SCOPED_TRACE(screen);
        Settle();
        if (onSettled) {
            onSettled();
        }
        EXPECT_GT(Engine::SecondsUntilDue(), 0);
        EXPECT_LE(this->RunStill(StillSeconds) / StillSeconds, MostWakeUpsASecond);
    }

private:
    /// Until its entrance is over, the menu's being the longest: the picture has not changed for a second.
    /// A screen that goes on changing it is measured after half a minute all the same.
    void Settle() {
        constexpr double LeastSeconds = 5;
        constexpr double MostSeconds = 30;
        constexpr double StillAfter = 1;
        this->Advance(LeastSeconds);
        Screen::TakeInvalidation();
        for (double waited = 0, still = 0; still < StillAfter && waited < MostSeconds;
             waited += this->FrameSeconds) {
            this->RunFrames();
            still = Screen::TakeInvalidation() ? 0 : still + this->FrameSeconds;
        }
    }
};

class WaitingScreensTest : public Sleeping<MatchTest> {
protected:
    WaitingScreensTest() { HasAcceptedTerms = false; }

    /// On a question the back key only locks itself for a while: it draws nothing, and wakes for the lock.
    void ExpectBackToChangeNothing() {
        constexpr double Seconds = 2;
        Screen::TakeInvalidation();
        User.Back();
        EXPECT_FALSE(Screen::TakeInvalidation());
        int changes = 0;
        EXPECT_LE(RunStill(Seconds, [&changes](bool hasChanged) { changes += hasChanged ? 1 : 0; }),
                  MostWakeUpsASecond * Seconds);
        EXPECT_EQ(changes, 0);
    }

    void AwaitPlayersMove() {
        const TurnController& turns = *All().turnController;
        ASSERT_TRUE(TheBot.PlayUntil(
            [&turns] { return !Input::IsCaptured() && turns.isPlayer() && !turns.isLocked(); }));
    }
};

TEST_F(WaitingScreensTest, EveryScreenThatWaitsForThePlayerSleeps) {
    LaunchGame();
    ASSERT_TRUE(AdvanceToScene(SceneNames::Consent));
    ExpectToSleep("the consent form");
    Tap("OptOutView/Card/Play");
    ReachMenu();
    ExpectToSleep("the menu");
    User.Back();
    ExpectToSleep("the quit question");
    ExpectBackToChangeNothing();
    ASSERT_TRUE(Ui::Sees("QuitQuestion/View/Card"));
    Tap("Cancel");
    Tap("OpenSettings");
    ExpectToSleep("the settings");
    Tap("Close");

    Tap("Body/Fives");
    Tap("Target1");
    Tap("Play");
    AwaitPlayersMove();
    ExpectToSleep("a match waiting for a move");
    Tap("Leave");
    ExpectToSleep("the question whether to leave");
    ExpectBackToChangeNothing();
    Tap("QuitGame");
    ReachMenu();
    Tap("Body/Fives");
    ASSERT_TRUE(Ui::Sees("ContinueQuestion"));
    ExpectToSleep("the question whether to continue");
    ExpectBackToChangeNothing();
    Tap("Continue");
    ASSERT_TRUE(TheBot.PlayUntil([] { return All().finalGameScreen->IsActive(); }));
    ExpectToSleep("the result");
}

// Measured from the load, which the others are not: they begin once nothing is drawn, and a picture drawn
// again and again as it was would hide from them for as long as it went on.
TEST_F(WaitingScreensTest, TheMenuSleepsWithinASecondOfItsLastVisibleChange) {
    constexpr double MenuSeconds = 20;
    // Small enough to be quick, large enough to show each step of the entrance.
    constexpr int PictureShrink = 8;
    HasAcceptedTerms = true;
    LaunchGame();
    ASSERT_TRUE(AdvanceToScene(SceneNames::Menu));
    const double loaded = Time::UnscaledNow();
    const glm::ivec2 size(Screen::Width() / PictureShrink, Screen::Height() / PictureShrink);
    Texture shown = Offscreen::Render(size.x, size.y);
    double lastChange = loaded;
    std::vector<double> wakeUps;
    RunStill(MenuSeconds, [&](bool hasChanged) {
        wakeUps.push_back(Time::UnscaledNow());
        if (!hasChanged) {
            return;
        }
        if (Texture now = Offscreen::Render(size.x, size.y); now != shown) {
            lastChange = Time::UnscaledNow();
            shown = std::move(now);
        }
    });
    const double quietFrom = lastChange + 1;
    const auto late = std::ranges::count_if(wakeUps, [quietFrom](double at) { return at > quietFrom; });
    EXPECT_LE(static_cast<double>(late) / (loaded + MenuSeconds - quietFrom), MostWakeUpsASecond)
        << "the last change came " << lastChange - loaded << " s after the load";
}

TEST_F(WaitingScreensTest, TheRatingPromptSleeps) {
    HasAcceptedTerms = true;
    TheBot.StartsNextMatch = true;
    DataCache::SaveData(
        "AppRatingModuleData",
        IAppRating::StoredData{.EventCount = 10, .DateFirstLaunched = DateTime(2020, 1, 1).ToBinary()});
    // No fullscreen ad comes between the player and the prompt.
    Begin(GameModes::BLOCK, R"({"mediation": {"fill": false}, "debugBuild": false})");
    ASSERT_TRUE(TheBot.PlayUntil([] { return Ui::Sees("AppRatingView"); }, 600));
    ExpectToSleep("the rating prompt");
}

using WaitingDebugMenuTest = Sleeping<DebugMenuTest>;

TEST_F(WaitingDebugMenuTest, TheOpenDebugMenuSleepsAndStillRefreshesItsPageEveryThreeSeconds) {
    LaunchWithMenu("tester");
    MakeGesture();
    ASSERT_TRUE(Menu()->IsOpen());
    auto* bar = Menu()->Object().GetInChildren<RefreshTimeBar>();
    ASSERT_NE(bar, nullptr);
    int refreshes = 0;
    ExpectToSleep("the debug menu", [&] { bar->OnTimerFinished.Add(Scope, [&refreshes] { ++refreshes; }); });
    // Once at each end of the count, neither later nor twice.
    EXPECT_EQ(refreshes, static_cast<int>(StillSeconds / RefreshTimeBar::TimeToRefresh));
}

}  // namespace
}  // namespace zezavedi::test
