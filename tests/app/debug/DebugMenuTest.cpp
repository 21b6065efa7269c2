#include "app/debug/DebugMenuTest.h"

#include <map>

#include "app/tables/Tables.h"
#include "contracts/Services.h"
#include "contracts/debug/IDebugMenuController.h"
#include "debug/pages/code/CodeModules.h"
#include "engine/ui/ScrollView.h"

namespace zezavedi::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

TEST_F(DebugMenuTest, TheGestureOpensTheMenuAndEveryTabShowsItsPage) {
    LaunchWithMenu("tester");
    MakeGesture();
    ASSERT_TRUE(Ui::Sees("Main debug page"));

    for (const std::string& title : Titles()) {
        SCOPED_TRACE(title);
        User.Tap("TabsButton");
        if (!Ui::Sees(title + " tab")) {
            Ui::Find("TabList").Object->Get<ScrollView>()->ScrollToBottom();
        }
        User.Tap(title + " tab");
        // Long enough for the page to refresh itself.
        Advance(3.2);
        EXPECT_TRUE(Ui::Sees(title + " debug page"));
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
        EXPECT_THAT(Titles(), ElementsAre());
        Services::TestDevice()->Open();
    }
    EXPECT_THAT(Titles(), ElementsAre("Info"));
    EXPECT_FALSE(Menu()->IsOpen());

    Services::TestDevice()->Open();
    EXPECT_TRUE(Ui::Sees("Info debug page"));
}

TEST(CodeModuleTableTest, ListsTheClassesOfEachLayerByTheirFullNames) {
    std::map<std::string_view, std::vector<std::string_view>> classes;
    for (const CodeModule& module : app::CodeModuleTable()) {
        classes[module.ShortName] = module.Classes;
    }
    EXPECT_THAT(classes.at("debug"), IsSupersetOf({"zezavedi::DebugMenuPage", "zezavedi::MainPage",
                                                   "zezavedi::DebugLogList::Row"}));
    EXPECT_THAT(classes.at("debug"), Not(Contains("zezavedi::Label")));
    EXPECT_THAT(classes.at("analytics"), Contains("zezavedi::analytics::SampleFiltering"));
    EXPECT_TRUE(classes.contains("ZLIB::ZLIB"));
}

}  // namespace
}  // namespace zezavedi::test
