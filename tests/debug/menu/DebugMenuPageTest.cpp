/*
 * Tests a debug menu page through scripted content: its timed refresh, its controls and its remote
 * views. Show declares a page that begins with a counting text, builds it and runs frames, after
 * which taps, drags and typing act on it. The text is read anew at each refresh, so the counter
 * tells how many refreshes took place. Time passes only when a test advances it or runs frames,
 * which lets the tests place an action just before or after a limit.
 */
#include "debug/menu/DebugPageRefs.h"
#include "debug/menu/ScriptedPage.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "support/FakeRemoteConfig.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

class DebugMenuPageTest : public ModuleTest {
protected:
    DebugMenuPageTest() { StartModules({Given<IRemoteConfig>(RemoteConfig)}); }

    /// The page opens with a text that counts its refreshes.
    PageTester Show(
        const ScriptedDebugPage::Script& script = [](auto&) {}, DebugPageAttribute attribute = {}) {
        // The declared function is stored beyond this call, so it holds its own copy of the
        // script.
        const auto withCounter = [this, script](ScriptedDebugPage& page) {
            page.AddText("Refreshes", [this] { return std::to_string(++Refreshes); });
            script(page);
        };
        PageTester page(ScriptedDebugPage::Declare(withCounter, std::move(attribute)));
        RunFrames();
        return page;
    }

    FakeRemoteConfig RemoteConfig;
    Ui User{TheEngine};
    // Building the page reads the text once and brings this to 0, so from then on it equals the
    // number of refreshes.
    int Refreshes = -1;
};

TEST_F(DebugMenuPageTest, RefreshesEveryThreeSecondsOfRealTimeWhileItIsSeen) {
    const PageTester page = Show();
    // Game time stands still from here on, so a refresh proves that the timer goes by real time.
    Time::SetScale(0);
    Advance(2.9);
    EXPECT_EQ(Refreshes, 0);
    Advance(0.2);
    EXPECT_EQ(page.Value("Refreshes"), "1");

    User.Tap("CloseButton");
    // Ten seconds behind a closed menu add nothing. After reopening, a full period passes before
    // the second refresh.
    Advance(10);
    page.Menu().OpenMenu();
    Advance(3.1);
    EXPECT_EQ(Refreshes, 2);
}

TEST_F(DebugMenuPageTest, TheRefreshBarShowsEachStepInTheFrameThatWakesForIt) {
    Show();
    RunFrames();
    // A still window that wakes just when the next step is due: the frames' times, added up, may fall a
    // little short of it, and that frame must draw the step all the same.
    for (int step = 1; step <= 4; ++step) {
        // Each wait must be longer than one frame, or the page would be waking constantly and the
        // single long frame below would prove nothing.
        const double due = Engine::SecondsUntilDue();
        ASSERT_GT(due, FrameSeconds) << "step " << step;
        // Discards what earlier frames asked for, so that the check after the frame speaks of that
        // frame alone.
        Screen::TakeInvalidation();
        TheEngine->RunFrame(due, due);
        EXPECT_TRUE(Screen::TakeInvalidation()) << "step " << step;
        RunFrames();
    }
    // The four steps together span two refreshes.
    EXPECT_EQ(Refreshes, 2);
}

TEST_F(DebugMenuPageTest, TheTitlePausesTheTimerAndAPullRefreshesAndResumes) {
    // The 200 line breaks make the page taller than the screen, so the counter can be scrolled out
    // of view.
    Show([](ScriptedDebugPage& page) { page.AddLongText("Long", std::string(200, '\n')); });
    const Vec2 middle(540, 960);
    User.Wheel(middle, {0, -5});
    Advance(0.5);
    EXPECT_FALSE(Ui::SeesText("Refreshes"));
    // A short tap on the title scrolls back to the top and leaves the timer running.
    User.Tap("TitleArea");
    EXPECT_TRUE(Ui::SeesText("Refreshes"));

    const Vec2 title = Ui::Find("TitleArea").Bounds.Center();
    User.Down(title);
    // The hold falls well within the first three seconds, so the timer is paused before it could
    // fire.
    Advance(1.1);
    User.Up(title);
    Advance(10);
    // A pull of 100 is too short to refresh, and the timer stays paused. The pull of 600 below
    // does both: it refreshes at once and starts the timer again.
    User.Drag(middle, middle - Vec2(0, 100));
    Advance(1);
    EXPECT_EQ(Refreshes, 0);

    User.Drag(middle, middle - Vec2(0, 600));
    EXPECT_EQ(Refreshes, 1);
    Advance(3.1);
    EXPECT_EQ(Refreshes, 2);
}

TEST_F(DebugMenuPageTest, HoldingTheTitleForTheFramesOfItsHoldTimePausesTheTimer) {
    // The hold time is turned into frames at 60 per second.
    constexpr int HoldFrames = static_cast<int>(ClickToRefresh::HoldTime * 60);
    Show();
    const Vec2 title = Ui::Find("TitleArea").Bounds.Center();
    // The frame of the press counts, as the pointer is down in its update.
    const auto hold = [&](int frames) {
        User.Down(title);
        // User.Down already runs the first frame of the hold, so one less is left to run.
        RunFrames(frames - 1);
        User.Up(title);
    };
    // One frame short of the hold time is still a click, and the timer goes on to refresh after
    // its period.
    hold(HoldFrames - 1);
    Advance(RefreshTimeBar::TimeToRefresh);
    EXPECT_EQ(Refreshes, 1) << "a click does not pause";
    hold(HoldFrames);
    // Two whole periods pass without a refresh, so the count stays at 1.
    Advance(2 * RefreshTimeBar::TimeToRefresh);
    EXPECT_EQ(Refreshes, 1);
}

TEST_F(DebugMenuPageTest, TogglesAndDropdownsCallBackAtSetUpOnlyWhenAsked) {
    std::vector<std::string> calls;
    const auto note = [&calls](const char* name) {
        return [&calls, name](auto value) { calls.push_back(fmt::format("{} {}", name, value)); };
    };
    Show([&](ScriptedDebugPage& page) {
        page.AddToggle("Eager", true, note("eager"));
        page.AddToggle("Quiet", true, note("quiet"), false);
        page.AddDropdown({"a", "b", "c"}, note("first"));
        page.AddDropdown({"x", "y", "z"}, note("second"), 2);
    });
    // A toggle calls back at set-up unless told not to, a dropdown only when it is given a start
    // index.
    EXPECT_THAT(calls, ElementsAre("eager true", "second 2"));

    calls.clear();
    User.TapText("Quiet");
    // The first tap opens the list at its current choice, the second picks b, which has index 1.
    User.TapText("a");
    User.TapText("b");
    EXPECT_THAT(calls, ElementsAre("quiet false", "first 1"));
    // Four calls were made in all, two at set-up and two by taps, and the page was refreshed as
    // often.
    EXPECT_EQ(Refreshes, 4);
}

TEST_F(DebugMenuPageTest, AFieldPassesOnWhatItAcceptsAndNeverRefreshes) {
    std::vector<int> values;
    Show([&](ScriptedDebugPage& page) {
        page.AddTextWithInput("X", InputValidations::Range(0, 99, InputValidations::Int),
                              [&](int value) { values.push_back(value); })
            .ChangeKeyboardType(ContentType::IntegerNumber);
    });
    const auto tint = [] { return Ui::Find("Field").Object->Get<Image>()->GetColor(); };
    User.Tap("Field");
    // The integer keyboard drops the x, leaving 42, which is in range and turns the field green.
    User.Type("4x2");
    EXPECT_EQ(tint(), (Color{0, 1, 0, 1}));
    // The field now reads 420, above the limit of 99. It turns red, and the callback is not run.
    User.Type("0");
    EXPECT_EQ(tint(), (Color{1, 0, 0, 1}));
    EXPECT_THAT(values, ElementsAre(42));
    EXPECT_EQ(Refreshes, 0);
}

TEST_F(DebugMenuPageTest, ARepeatButtonActsInEveryFrameInWhichItIsHeld) {
    int runs = 0;
    Show([&](ScriptedDebugPage& page) { page.AddRepeatButton("Hold", [&] { ++runs; }); });
    const Vec2 button = Ui::FindText("Hold").Bounds.Center();
    User.Down(button);
    // The press runs a frame of its own, so nine more make ten runs. The release and the frames
    // after it add none.
    RunFrames(9);
    User.Up(button);
    RunFrames(5);
    EXPECT_EQ(runs, 10);
}

TEST_F(DebugMenuPageTest, AGroupFoldsAndFollowsTheHeightOfItsTexts) {
    std::string text = "one line";
    const PageTester page = Show([&](ScriptedDebugPage& page) {
        // The item is made first and then handed to the group, which starts folded. Its text comes
        // from a function, so a refresh picks up later changes.
        page.AddCollapsible("", false, {page.AddLongText("Inside", [&] { return text; })});
        page.AddText("After");
    });
    // As y grows upwards, this is the lower edge of the inner text minus the upper edge of the
    // text after the group.
    const auto gapBelowText = [] { return Ui::Find("Inside").Bounds.Y - Ui::Find("After").Bounds.Max().y; };
    EXPECT_FALSE(Ui::SeesText("Inside"));

    User.TapText("Expand");
    // Lets the unfolding finish before anything is measured.
    Advance(0.3);
    const float gap = gapBelowText();
    EXPECT_GT(gap, 0);
    text = "one\ntwo\nthree\nfour";
    page.Refresh();
    RunFrames();
    // Four lines need more height than one. An unchanged gap means that the group grew with them
    // and pushed the next text down.
    EXPECT_NEAR(gapBelowText(), gap, 0.1);

    User.TapText("Collapse");
    Advance(0.3);
    EXPECT_FALSE(Ui::SeesText("Inside"));
}

TEST_F(DebugMenuPageTest, AButtonMayRebuildThePageThatItIsOn) {
    Show([](ScriptedDebugPage& page) {
        // The callback goes on working after ClearPage has removed the button that it belongs to,
        // so it has to stay alive until it returns.
        const auto rebuild = [&page] {
            page.ClearPage();
            page.AddText("New");
        };
        page.AddCollapsible("Group", true, {page.AddButton("Rebuild", rebuild)});
    });
    Advance(0.5);
    User.TapText("Rebuild");
    // The counter is gone as well, since only the callback filled the page again.
    EXPECT_THAT(Ui::Texts(), ElementsAre("Scripted", "New"));
}

TEST_F(DebugMenuPageTest, RemoteViewsAreIndentedUnlessTheyAreNotJson) {
    // Nested 100,000 levels deep, this would overflow the stack of a formatter that recurses
    // without a limit. The page shows it as it came.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    RemoteConfig.Values = {{"json", R"({"b":[1,2],"a":0})"}, {"plain", "{oops"}, {"deep", deep}};
    const PageTester page = Show([](auto&) {}, {.RcViews = {"json", "absent", "plain", "deep"}});
    // Indenting keeps the order of the keys, with b before a. The view without a value gets no row
    // at all.
    EXPECT_THAT(page.Texts(),
                ElementsAre("Refreshes", "0", "{\n  \"b\": [\n    1,\n    2\n  ],\n  \"a\": 0\n}", "RC: json",
                            "{oops", "RC: plain", deep, "RC: deep"));
}

}  // namespace
}  // namespace zezavedi::test
