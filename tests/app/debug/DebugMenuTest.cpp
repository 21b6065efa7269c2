/*
 * Drives the debug menu end to end: how it is opened, who may open it and what its pages show.
 * Most of it goes through the fixture, which launches the game as a named device, finds the menu
 * among the scene roots and makes the opening gesture. The distractions test works its page
 * through a PageTester instead, and the last test reads the table of code modules without
 * launching a game.
 */
#include "app/debug/DebugMenuTest.h"

#include <map>

#include "app/tables/Tables.h"
#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "contracts/engagement/IUserDistractions.h"
#include "debug/pages/code/CodeModules.h"
#include "engagement/DebugPages.h"
#include "engine/ui/ScrollView.h"
#include "support/PageTester.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

TEST_F(DebugMenuTest, TheGestureOpensTheMenuAndEveryTabShowsItsPage) {
    LaunchWithMenu("tester");
    MakeGesture();
    ASSERT_TRUE(Ui::Sees("Main debug page"));

    for (const std::string& title : Titles()) {
        SCOPED_TRACE(title);
        User.Tap("TabsButton");
        if (!Ui::Sees(title + " tab")) {
            // The list is longer than the screen may show, and a tap needs a visible target, so a
            // tab out of sight is scrolled to first.
            Ui::Find("TabList").Object->Get<ScrollView>()->ScrollToBottom();
        }
        User.Tap(title + " tab");
        // Long enough for the page to refresh itself.
        Advance(3.2);
        EXPECT_TRUE(Ui::Sees(title + " debug page"));
        // The log is taken for every tab, so a fault is reported under the title of the page that
        // caused it.
        EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre());
        EXPECT_THAT(TakeLog(LogLevel::Exception), ElementsAre());
    }
    User.Tap("CloseButton");
    EXPECT_FALSE(Menu()->IsOpen());
}

TEST_F(DebugMenuTest, AnOrdinaryDeviceIgnoresTheGestureAndUnlocksOnlyTheInfoPage) {
    LaunchWithMenu("phone");
    EXPECT_FALSE(Ui::Sees("OpenCloseButton"));
    MakeGesture();
    for (int request = 0; request < DebugMenuSystem::ProductionBuildAttemptsCount; ++request) {
        // The check stands before each request, which pins the threshold: after every request but
        // the last there is still no page, and only the last one unlocks Info.
        EXPECT_THAT(Titles(), ElementsAre());
        Services::TestDevice()->Open();
    }
    EXPECT_THAT(Titles(), ElementsAre("Info"));
    EXPECT_FALSE(Menu()->IsOpen());

    // Unlocking leaves the menu closed; it takes one more request to show it.
    Services::TestDevice()->Open();
    EXPECT_TRUE(Ui::Sees("Info debug page"));
}

TEST_F(DebugMenuTest, TheDistractionsPageClosesTheMenuAndGivesTheFirstWillingRequestItsTurn) {
    LaunchWithMenu("tester");
    const Owner owner;
    int eagerShows = 0;
    IUserDistractions& queue = *Services::UserDistractions();
    queue.EnqueueDistraction({owner, "Shy", [] { return false; }}, 30);
    // Counts how often it is asked and agrees from the first time on, so a count of one below
    // proves that it was asked exactly once.
    queue.EnqueueDistraction({owner, "Eager", [&eagerShows] { return ++eagerShows > 0; }}, 20);
    queue.EnqueueDistraction({owner, "Last", [] { return true; }}, 10);

    const PageTester page(engagement::DeclareUserDistractionsDebugPage());
    // Below them wait the game's own requests.
    EXPECT_THAT(page.Value("Upcoming Distractions"),
                StartsWith("Priority: 30 Name: Shy\nPriority: 20 Name: Eager\nPriority: 10 Name: Last\n"));
    page.Press("Can Distract User");
    EXPECT_FALSE(page.Menu().IsOpen());
    EXPECT_EQ(eagerShows, 1);
    // Shy was asked first and refused, yet keeps its place. Eager accepted and is gone. Last,
    // though willing, had to wait because one accepted request ends the round.
    EXPECT_THAT(page.Value("Upcoming Distractions"),
                StartsWith("Priority: 30 Name: Shy\nPriority: 10 Name: Last\n"));
}

TEST(CodeModuleTableTest, ListsTheClassesOfEachLayerByTheirFullNames) {
    std::map<std::string_view, std::vector<std::string_view>> classes;
    for (const CodeModule& module : app::CodeModuleTable()) {
        classes[module.ShortName] = module.Classes;
    }
    EXPECT_THAT(classes.at("debug"), IsSupersetOf({"zezavedi::DebugMenuPage", "zezavedi::MainPage",
                                                   "zezavedi::DebugLogList::Row"}));
    // Label is an engine class, so finding it here would mean that classes are being listed under
    // the wrong layer.
    EXPECT_THAT(classes.at("debug"), Not(Contains("zezavedi::Label")));
    EXPECT_THAT(classes.at("analytics"), Contains("zezavedi::analytics::SampleFiltering"));
    EXPECT_TRUE(classes.contains("ZLIB::ZLIB"));
}

}  // namespace
}  // namespace zezavedi::test
