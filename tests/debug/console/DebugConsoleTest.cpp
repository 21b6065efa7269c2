/*
 * Drives the debug console as a tester would, through its popup, its log window and the details of
 * an entry. Errors are logged from a helper thread, and frames are then run so that the console
 * can take them in and lay them out. The toggle event brings up the popup, and a tap on the popup
 * opens the window. The tests look at the result through the texts and bounds on the screen.
 */
#include <thread>

#include "core/config/CoreConfiguration.h"
#include "debug/DebugPages.h"
#include "debug/Modules.h"
#include "debug/console/DebugLogList.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Links.h"
#include "engine/ui/ScrollView.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::StartsWith;

class DebugConsoleTest : public ModuleTest {
protected:
    DebugConsoleTest() {
        // The phone and the configurations come before the modules, which are started on top of
        // them.
        StartPhone("{}", "tester");
        LoadConfigurations<CoreConfiguration>();
        StartModules({DeclareTestDevice(), DeclareDebugConsoleModule()});
    }

    /// From a thread of its own, which also gives each the same stack trace.
    void LogAnError() {
        std::thread([] { Log::Error("Out of <b>tiles</b>"); }).join();
        RunFrames(3);
        TakeLog(LogLevel::Error);
    }

    void OpenWindow() {
        // The event shows just the popup. A frame has to pass before it can be tapped, and another
        // before the window can be used.
        Bus().Send(DebugConsoleToggleEvent{.Toggle = true});
        RunFrames();
        User.Tap("LogPopup");
        RunFrames();
    }

    Ui User{TheEngine};
};

TEST_F(DebugConsoleTest, ErrorsRaiseThePopupUnlessSuppressedOrTheWindowIsOpen) {
    Log::Warning("Only a warning");
    RunFrames(3);
    EXPECT_FALSE(Ui::Sees("LogPopup"));
    LogAnError();
    User.Tap("LogPopup");
    // This error arrives while the window is open, so the popup must stay away.
    LogAnError();
    EXPECT_FALSE(Ui::Sees("LogPopup"));

    User.TapText("Out of <b>tiles</b>");
    // The first element spells out std::pair, from which the type of the list is deduced. In the
    // second round the button is tapped without choosing the entry again, so the choice must
    // survive hiding and reopening the window.
    for (const auto& [button, raisesPopup] : {std::pair("Suppress Popup", false), {"Disclose Popup", true}}) {
        User.TapText(button);
        User.Tap("HideButton");
        // Hiding the window brings the popup back. It is closed first, so that a popup seen
        // afterwards can only come from the new error.
        User.Tap("ClosePopup");
        LogAnError();
        EXPECT_EQ(Ui::Sees("LogPopup"), raisesPopup) << button;
        OpenWindow();
    }
}

TEST_F(DebugConsoleTest, AnEntryCanBeCopiedMailedAndCleared) {
    LogAnError();
    OpenWindow();
    User.TapText("Out of <b>tiles</b>");
    User.TapText("Copy");
    // The match ends at the offset, as the digits after it differ between builds.
    EXPECT_THAT(Clipboard::Text(), StartsWith("Out of <b>tiles</b>\ndebug-tests +0x"));

    std::string link;
    Links::SetHandler([&link](const std::string& url) { link = url; });
    User.TapText("Email");
    EXPECT_THAT(link,
                StartsWith("mailto:testers%40example.com?subject=Zezavedi%20Hollin%201.0.0&body=Out%20of"));

    User.Tap("ClearButton");
    // Clearing removes the entry along with its details and their buttons, leaving only the title.
    EXPECT_THAT(Ui::Texts(), testing::ElementsAre("Log"));
}

TEST_F(DebugConsoleTest, ALongLogFollowsItsEndAndHoldsStillWhileItIsRead) {
    auto logLines = [this, next = std::size_t{0}](std::size_t count) mutable {
        for (const std::size_t end = next + count; next < end; ++next) {
            Log::Info("Line {}", next);
        }
        RunFrames(2);
    };
    OpenWindow();
    logLines(DebugLogList::MaxEntries + 50);
    EXPECT_TRUE(Ui::SeesText("Line 10049"));

    User.Wheel({540, 960}, {0, 50});
    // Gives the scrolling time to come to rest before the texts are noted.
    Advance(1);
    const std::vector<std::string> read = Ui::Texts();
    logLines(30);
    EXPECT_EQ(Ui::Texts(), read);

    auto& scroll = *Ui::Find("LogList").Object->Get<ScrollView>();
    scroll.ScrollToTop();
    RunFrames();
    EXPECT_TRUE(Ui::SeesText("Line 80"));
    EXPECT_FALSE(Ui::SeesText("Line 79"));
    // Rows exist only for about what is in view, not for each of the 10000 entries.
    EXPECT_LT(scroll.Content().Children().size(), 40U);
}

TEST_F(DebugConsoleTest, ThePopupIsDraggedWithinTheScreenAndThatIsNoTap) {
    PageTester(DeclareDebugConsoleDebugMenuPage()).Press("Show Console Popup");
    // The release point lies 10 from the left and 5 from the top edge, as y grows upwards to 1920.
    // Centred there the popup would stick out, so it is pushed back against both edges.
    User.Drag(Ui::Find("LogPopup").Bounds.Center(), {10, 1915});
    const Rect popup = Ui::Find("LogPopup").Bounds;
    EXPECT_NEAR(popup.X, 0, 0.01);
    EXPECT_NEAR(popup.Max().y, 1920, 0.01);
    EXPECT_FALSE(Ui::Sees("LogWindow"));
}

}  // namespace
}  // namespace zezavedi::test
