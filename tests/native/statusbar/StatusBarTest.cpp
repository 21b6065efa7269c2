/*
 * Checks which window calls the status bar code makes on newer and older Android systems, and
 * whether the app's own bar is shown. `Applier` gathers settings and `Apply` hands them over, but
 * the calls are looked for only after frames have run. `Calls.Take` also empties the record, so
 * each later check sees new calls alone.
 */
#include "contracts/statusbar/StatusBarConfiguration.h"
#include "native/Modules.h"
#include "native/statusbar/StatusBarAndroid.h"
#include "support/ModuleTest.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using StatusBarAndroid::Applier;
using testing::ElementsAre;
using testing::IsEmpty;

class StatusBarTest : public ModuleTest {
protected:
    // `insets` is pasted into the profile as a JSON object. Phone and configuration must be in
    // place before the module starts, since it acts on the notch at once.
    void StartWithInsets(std::string_view insets) {
        StartPhone(fmt::format(R"({{"screen": {{"safeAreaInsets": {}}}}})", insets));
        LoadConfigurations<StatusBarConfiguration>();
        StartModules({DeclareStatusBar()});
        RunFrames(2);
    }
};

TEST_F(StatusBarTest, ItShowsBesideATopNotchAndHidesTheNavigationBar) {
    StartWithInsets(R"({"top": 110})");
    EXPECT_THAT(Calls.Take("WindowInsetsController"), ElementsAre("show(1)", "hide(2)"));
    EXPECT_TRUE(Ui::SeesText("12:00"));

    Applier().SetStatusBarVisibility(true).Apply();
    // Both requests fall before the next frame, so only the last is carried out and no `show(1)`
    // appears.
    Applier().SetStatusBarVisibility(false).Apply();
    RunFrames(2);
    EXPECT_THAT(Calls.Take("WindowInsetsController"), ElementsAre("hide(1)", "hide(2)"));
    EXPECT_FALSE(Ui::Sees("StatusBar"));
}

TEST_F(StatusBarTest, ANotchAtTheBottomLeavesTheWindowAlone) {
    StartWithInsets(R"({"bottom": 110})");
    EXPECT_THAT(Calls.To("Window"), IsEmpty());
}

TEST_F(StatusBarTest, AnOlderSystemIsSentOnlyTheFlagsThatChange) {
    StartPhone(R"({"apiLevel": 29})");
    Applier().SetStatusBarVisibility(true).Apply();
    RunFrames(2);
    EXPECT_THAT(Calls.Take("Window"), ElementsAre("getDecorView()", "setFlags(67111168,-1)"));
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 4102);
    EXPECT_TRUE(Ui::Sees("StatusBar"));

    Applier().SetStatusBarTextColorBlack(true).Apply();
    RunFrames(2);
    // Black text changes the visibility value by one bit, 12294 - 4102 = 8192, but no window flag,
    // so `setFlags` is not sent again.
    EXPECT_THAT(Calls.Take("Window"), ElementsAre("getDecorView()"));
    EXPECT_EQ(StatusBarAndroid::LastSetUiVisibilityValue(), 12294);
}

}  // namespace
}  // namespace zezavedi::test
