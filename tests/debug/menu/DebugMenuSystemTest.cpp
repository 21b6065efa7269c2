/*
 * Covers the menu around the pages: which tabs are built and in what order, how failures are
 * contained, and the touch gesture that asks for the menu. Initialize stores the script and hands
 * over the registrations together with the module map, and pages run their script when they are
 * built. Requests to open arrive over the bus or by a direct call. The gesture tests attach the
 * trigger to the menu's object themselves and count the requests it sends.
 */
#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/Messages.h"
#include "debug/Modules.h"
#include "debug/menu/DebugMenuTouchTrigger.h"
#include "debug/menu/ScriptedPage.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

// Stands for a module that is not in the map.
struct Absent {};
ZZ_NAMED(Absent);

class DebugMenuSystemTest : public ModuleTest {
protected:
    DebugMenuSystemTest() {
        StartPhone("{}", "tester");
        StartModules({DeclareTestDevice()});
        // The menu is created after the modules have started, as Initialize passes their map to
        // it.
        Menu = DebugMenuSystem::Create();
    }

    static DebugPageRegistration Named(std::string_view name, DebugPageAttribute attribute = {}) {
        DebugPageRegistration page = DebugPage<ScriptedDebugPage>(std::move(attribute));
        // Tabs are named and sorted by this, so one page class can stand in for several.
        page.ClassName = name;
        return page;
    }

    void Initialize(
        std::vector<DebugPageRegistration> pages, ScriptedDebugPage::Script script = [](auto&) {}) {
        // Declare is called for its side effect of storing the script, which has to be there
        // before a page is built. The registration it returns is not needed.
        ScriptedDebugPage::Declare(std::move(script));
        Menu->Initialize(HollinInitializer::ModuleInfoMap(), std::move(pages));
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const DebugMenuPage* page : Menu->Pages()) {
            titles.push_back(page->PageTitle());
        }
        return titles;
    }

    void SelectTab(const std::string& title) {
        // The tabs are reached through their list, which has to be opened first.
        User.Tap("TabsButton");
        User.Tap(title + " tab");
    }

    Ref<DebugMenuSystem> Menu;
    Ui User{TheEngine};
};

TEST_F(DebugMenuSystemTest, TabsGoByOrderAndThenByNameAndNeedTheirModule) {
    DebugPageRegistration orphan = Named("Orphan");
    orphan.ModuleDependency = &TypeOf<Absent>();
    Initialize({Named("LocalNotes"), orphan, Named("Zero", {.Order = 0}), Named("LocalizationDebugPage")});
    // An explicit order of 0 comes before pages without one. Names are compared without regard to
    // case: i sorts before N, although N has the lower character code. The page whose module is
    // absent gets no tab.
    EXPECT_THAT(Titles(), ElementsAre("Zero", "Localization", "LocalNotes"));
}

TEST_F(DebugMenuSystemTest, AMissingNeedStopsTheBuildOnceAndForAll) {
    DebugPageRegistration needy = Named("B");
    needy.Needs = {&TypeOf<Absent>()};
    // A was built before the failure and stays, while C behind it is never reached.
    EXPECT_THROW(Initialize({Named("A"), needy, Named("C")}), std::out_of_range);
    // One request more than the allowed number of attempts goes out. A build tried again would
    // have logged the error a second time.
    for (int request = 0; request <= DebugMenuSystem::ProductionBuildAttemptsCount; ++request) {
        Bus().Send(DebugMenuOpenEvent{.Toggle = true});
    }
    EXPECT_THAT(Titles(), ElementsAre("A"));
    EXPECT_THAT(
        TakeLog(LogLevel::Error),
        ElementsAre("Error while creating page B. One of its arguments does not exist in the module map."));
}

TEST_F(DebugMenuSystemTest, APageThatThrowsLeavesTheOtherTabsWorking) {
    bool isBroken = true;
    Initialize({Named("A"), Named("B")}, [&isBroken](ScriptedDebugPage& page) {
        page.AddText("Text of " + page.PageTitle());
        // Throws on the first build only, after the text has been added, so a half-filled page is
        // left behind.
        if (std::exchange(isBroken, false)) {
            throw std::runtime_error("broken");
        }
    });
    Menu->OpenMenu();
    RunFrames();
    EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre("broken"));

    SelectTab("B");
    EXPECT_THAT(Ui::Texts(), ElementsAre("B", "Text of B"));
    SelectTab("A");
    // The text appears once, so what the failed build had added did not stay next to the new
    // content.
    EXPECT_THAT(Ui::Texts(), ElementsAre("A", "Text of A"));
}

TEST_F(DebugMenuSystemTest, APageThatAsksForTheMenuWhileItOpensIsBuiltOnce) {
    int builds = 0;
    Initialize({Named("A")}, [this, &builds](ScriptedDebugPage& /*page*/) {
        // If each request led to another build, the limit would stop it at 3, and the test would
        // fail instead of recursing without end.
        if (++builds < 3) {
            Bus().Send(DebugMenuOpenEvent{.Toggle = true});
        }
    });
    Menu->OpenMenu();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(Ui::Sees("A debug page"));
}

TEST_F(DebugMenuSystemTest, TheMenuMakesRoomForTheFooter) {
    Initialize({Named("A")});
    Menu->OpenMenu();
    Bus().Send(FooterHeightChanged{.NewHeight = 150});
    RunFrames(2);
    // The lower edge of the page moves up to the height of the footer.
    EXPECT_NEAR(Ui::Find("A debug page").Bounds.Y, 150, 0.1);
}

TEST_F(DebugMenuSystemTest, OnlyThreeQuickLowTapsAndAHoldAskForTheMenu) {
    // t: a tap, d: down, u: up, T: a tap in the upper half, ^: a slide up there, v: a slide back.
    // D, > and U: down in the upper half, a slide sideways there, and up.
    // A digit lets so many tenths of a second pass.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"ttd92u", 1},   {"t4t4d9999u", 1}, {"ttd9u", 0},     {"t6t6d99u", 0},
        {"tttd99u", 0},  {"tTd99u", 0},     {"d^uttd99u", 1}, {"d^utd99u", 0},
        {"ttd^v99u", 0}, {"tttttd99u", 1},  {"ttD>Ud99u", 0},
    };
    Menu->Object().Add<DebugMenuTouchTrigger>(Bus());
    auto& requests = Collect<DebugMenuOpenEvent>();
    // The two points lie on either side of the middle of a screen 1920 high: 960 still counts as
    // low, 961 does not.
    const Vec2 low(500, 960);
    const Vec2 high(500, 961);
    // The third touch must be the one held, for about a second: 0.9 is too short, 1.1 is enough. A
    // fourth touch begins a new count, so a hold on it fails while one on the sixth works. Pauses
    // of 0.4 between taps are fine, 0.6 is too long. Touching or sliding into the upper half
    // spoils the count, even after sliding back.
    for (const auto& [steps, expected] : cases) {
        for (const char step : steps) {
            switch (step) {
                case 't': User.Tap(low); break;
                case 'T': User.Tap(high); break;
                case 'd': User.Down(low); break;
                case 'u': User.Up(low); break;
                case '^': User.Move(high); break;
                case 'v': User.Move(low); break;
                case 'D': User.Down(high); break;
                case '>': User.Move(high + Vec2(100, 0)); break;
                case 'U': User.Up(high + Vec2(100, 0)); break;
                default: Advance((step - '0') / 10.0);
            }
        }
        // Lets an unfinished count lapse, so that it does not carry over into the next case.
        Advance(1);
        EXPECT_EQ(std::exchange(requests, {}).size(), expected) << steps;
    }
}

TEST_F(DebugMenuSystemTest, TheGestureCountsItsTimesInWholeFramesOfTheirLength) {
    constexpr auto InFrames = [](double seconds) {
        // Rounding matters, as a division that should give a whole number can end just below it
        // and would lose a frame if cut.
        return static_cast<int>(std::lround(seconds / FrameSeconds));
    };
    constexpr int Window = InFrames(DebugMenuTouchTrigger::TapTimeWindow);
    constexpr int Hold = InFrames(DebugMenuTouchTrigger::RequiredHoldTime);
    struct Case {
        int FramesBetweenTaps;
        int FramesHeld;
        bool Opens;
    };
    // The cases sit one frame to each side of both limits, and the limits themselves are still
    // accepted.
    const Case cases[] = {
        {Window, Hold - 1, false},
        {Window, Hold, true},
        {Window, Hold + 1, true},
        {Window + 1, Hold, false},
    };
    Menu->Object().Add<DebugMenuTouchTrigger>(Bus());
    auto& requests = Collect<DebugMenuOpenEvent>();
    const Vec2 low(500, 100);
    for (const Case& gesture : cases) {
        // Runs one tap less than required, because the last one is the held press below.
        for (int tap = 1; tap < DebugMenuTouchTrigger::RequiredTaps; ++tap) {
            User.Down(low);
            User.Up(low);
            // The press and the release take a frame each, so two are taken off to keep the
            // distance from one press to the next.
            RunFrames(gesture.FramesBetweenTaps - 2);
        }
        User.Down(low);
        RunFrames(gesture.FramesHeld);
        // Checked before the release, so the request has to come while the finger is still down.
        EXPECT_EQ(std::exchange(requests, {}).size(), gesture.Opens ? 1 : 0)
            << gesture.FramesBetweenTaps << " frames between the taps, " << gesture.FramesHeld << " held";
        User.Up(low);
        Advance(1);
    }
}

}  // namespace
}  // namespace zezavedi::test
