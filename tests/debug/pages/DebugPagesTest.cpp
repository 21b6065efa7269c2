/*
 * Opens debug pages through a PageTester on a simulated phone and compares what their controls
 * show with exact text. The fixture's constructor starts the phone, sets the configurations and
 * starts the modules, in that order, before each test body. A test then types, chooses or presses
 * by a control's label and reads a value by its label too. Where the result needs time, the test
 * moves it on with Advance, RunFrames or AdvanceUntil, and the phone's dialogs are answered
 * through the fixture's User.
 */
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/description/Secret.h"
#include "debug/DebugPages.h"
#include "debug/pages/code/CodeModules.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "support/ModuleTest.h"
#include "support/PageTester.h"
#include "support/Ui.h"

namespace zezavedi::test {
namespace {

using testing::ElementsAre;

struct Account {
    Secret Key;
    std::vector<int> Ports;
};
ZZ_RECORD(Account, (), (Key, Ports));

// Each member stands for one case of the listing: Server has a key but no ports, Missing has no
// value at all, Spares holds one account with an empty key and port 80, and _isLive has a name
// that is shown without its underscore.
struct SampleConfiguration : AConfigurationScriptable {
    Account Server{Secret("hunter2"), {}};
    std::optional<int> Missing;
    std::vector<Account> Spares{{{}, {80}}};
    bool _isLive = true;

    bool IsEnabled() const override { return true; }
};
ZZ_RECORD(SampleConfiguration, (), (Server, Missing, Spares, _isLive));

struct Tick : IHistoryTracked {};
ZZ_RECORD(Tick, (IHistoryTracked), ());

class DebugPagesTest : public ModuleTest {
protected:
    DebugPagesTest() {
        // The only installed app, so that the test of polled apps can tell an installed id from
        // one that is not.
        StartPhone(R"({"installedApps": ["com.example.there"]})");
        Configure(SampleConfiguration());
        LoadConfigurations<CoreConfiguration>();
        StartModules();
    }

    // Needs a dialog that is already on its way: it moves time on until the button's text is seen,
    // with a limit of 2. The assertion returns only from this helper, so a missing button fails
    // the test without ending it.
    void AnswerDialog(std::string_view button) {
        ASSERT_TRUE(AdvanceUntil([button] { return Ui::SeesText(button); }, 2)) << button;
        Advance(0.5);
        User.TapText(button);
        // Several dialogs in a row may share a button, as the five notices do with OK. Without
        // this pause the next call could find the button that was just tapped.
        Advance(0.5);
    }

    Ui User{TheEngine};
};

TEST_F(DebugPagesTest, ALongHistoryIsSetOverSeveralFramesAndShrinksAtOnce) {
    const PageTester page(DeclareMediatorDebugPage());
    // Joins what the labels under the control really display, to be compared with the value that
    // the page gave it. The first label is left out of the comparison, so there must be at least
    // one.
    const auto shown = [&page] {
        std::vector<std::string> pieces;
        for (const Label* label : page.Find<TextControl>("All Data").Object().GetAllInChildren<Label>()) {
            pieces.push_back(label->Text());
        }
        return fmt::to_string(fmt::join(pieces.begin() + 1, pieces.end(), "\n"));
    };
    for (int count = 0; count < 1000; ++count) {
        Bus().Send(Tick());
    }
    page.Refresh();
    RunFrames();
    // Directly after the first frames less than half of the text has reached the labels; half a
    // second later it is complete.
    EXPECT_LT(shown().size(), page.RichValue("All Data").size() / 2);
    Advance(0.5);
    EXPECT_EQ(shown(), page.RichValue("All Data"));

    page.Type("Search for event name", "nothing");
    page.Refresh();
    // No frame runs between the refresh and this check, so a shorter text has to replace the long
    // one at once.
    EXPECT_EQ(shown(), "");
}

TEST_F(DebugPagesTest, ConfigurationsAreListedLevelByLevelWithSecretsMasked) {
    const PageTester page(DeclareConfigurationsDebugPage());
    page.Type("Search for Configuration name", "sample");
    page.Refresh();
    // The dashes count the level: one for a member of the configuration, two for a member of
    // Server, three for a port. The mask has eight stars for a key of seven characters, an empty
    // key shows nothing, and Missing is left out entirely. An account in a list has no member
    // name, so its type stands above its members.
    EXPECT_EQ(page.Value("Registered Configurations"),
              "SampleConfiguration\n"
              "  - Server\n"
              "   -- Key: ********\n"
              "   -- Ports\n"
              "    --- [Empty]\n"
              "  - Spares\n"
              "   -- Account\n"
              "   -- Key: \n"
              "   -- Ports\n"
              "    --- 80\n"
              "  - isLive: True\n\n\n");
}

TEST_F(DebugPagesTest, TheLanguagePageReplacesItsGroupsWhenTheLanguageChanges) {
    LocalizationSettings settings;
    // Keys are grouped by what precedes the underscore: both menu entries go to "menu", while
    // "title" has none and makes a group of its own.
    settings.englishLanguageDictionary.AddJsonData(
        {{"menu_play", "Play"}, {"title", "T"}, {"menu_quit", "Quit"}});
    settings.additionalLanguageDictionary.emplace_back(Language::German).AddJsonData({{"title", "Titel"}});
    LocalizationController::Enable(settings);

    const PageTester page(DeclareLocalizationControllerDebugMenu());
    EXPECT_EQ(page.Value("menu"), "menu_play : Play\nmenu_quit : Quit\n");
    // The German dictionary has only the title, so the "menu" group of the English one has to
    // vanish, not just be joined by others. The detected language stays English, since the choice
    // concerns the controller alone.
    page.Choose("German");
    EXPECT_THAT(page.Texts(),
                ElementsAre("Controller language: German", "Detected app language: English (en)", "German",
                            "title", "title : Titel\n"));
}

TEST_F(DebugPagesTest, TheLanguagePageShowsNoGroupsWithoutADictionary) {
    EXPECT_EQ(PageTester(DeclareLocalizationControllerDebugMenu()).Page().Controls().size(), 3U);
}

TEST_F(DebugPagesTest, TheProfilerComesAndGoesWithItsToggle) {
    const PageTester page(DeclareInfoPage());
    page.SetToggle("Profiler", true);
    Advance(1);
    // A second of simulated frames gives exact times, 1000 / 60 = 16.7 ms, but the memory in use
    // differs from run to run, so only its form is matched.
    EXPECT_THAT(*Ui::Find("PerformanceOverlay/Panel/Text").Text,
                testing::MatchesRegex("60 FPS +worst 16.7 ms +[1-9][0-9]* MB"));
    page.SetToggle("Profiler", false);
    EXPECT_FALSE(Ui::Sees("PerformanceOverlay"));
}

TEST_F(DebugPagesTest, LibrariesAndClassesAreNarrowedByTheirPublisher) {
    // Given out of alphabetical order on purpose of the checks below: the assemblies come out
    // sorted and numbered from 0, while the classes keep the order given here.
    CodeModules::Set({{"zlib", "zlib", {"z::TileStream"}},
                      {"game", "game, Publisher=Tarvex", {"game::Tile", "game::Board"}},
                      {"engine", "engine", {}}});
    const PageTester libraries(DeclareLoadedAssembliesDebugPage());
    EXPECT_EQ(libraries.Value("Assemblies"), "0. engine\n1. game\n2. zlib\n");
    libraries.Choose("Everything Except other filters");
    EXPECT_EQ(libraries.Value("Assemblies"), "0. zlib\n");

    const PageTester classes(DeclareLoadedClassesDebugPage());
    classes.Type("Search for class", "tile");
    classes.Press("Refresh Page");
    // z::TileStream matches "tile" as well, but the filter that the page starts with holds it back
    // until "None" is chosen.
    EXPECT_EQ(classes.Value("Classes"), "game::Tile\n");
    classes.Choose("None");
    EXPECT_EQ(classes.Value("Classes"), "z::TileStream\ngame::Tile\n");
    classes.Type("Search for class", "");
    classes.Refresh();
    // An empty search lists no classes at all, rather than all of them.
    EXPECT_EQ(classes.Value("Classes"), "");
}

TEST_F(DebugPagesTest, TestRectanglesKeepClearOfWhatIsIncluded) {
    // Takes the place of the phone that the constructor started, so the modules have to be started
    // again on this one.
    StartPhone("{}", "notch-phone");
    StartModules();
    const PageTester page(DeclareSafeAreaPage());
    page.SetToggle("Include Top Notch", true);
    page.Press("Add Rect on top");
    // Y grows upwards: the top rectangle ends where the safe area does, because the notch is
    // included. The bottom was not included, so the other rectangle may begin at the very edge, 0.
    EXPECT_FLOAT_EQ(Ui::Find("Test Rect").Bounds.Max().y, Screen::SafeArea().Max().y);
    page.Press("Add Rect on bottom");
    EXPECT_FLOAT_EQ(Ui::Find("Test Rect").Bounds.Y, 0);
    page.Press("Remove all Rects");
    EXPECT_FALSE(Ui::Sees("Test Rect"));
}

TEST_F(DebugPagesTest, FiveNoticesAnsweredInTurnAreASuccess) {
    const PageTester page(DeclareNativePopupsDebugPage());
    page.Press("Test 5 Notices");
    AnswerDialog("OK");
    page.Refresh();
    // The page counts answers while the other notices are still to come; the word SUCCESS replaces
    // the count only after the fifth.
    EXPECT_EQ(page.Value("Test 5 Popups"), "Responses 1 / 5\nSum 1");
    for (int notice = 2; notice <= 5; ++notice) {
        AnswerDialog("OK");
    }
    page.Refresh();
    EXPECT_EQ(page.Value("Test 5 Popups"), "SUCCESS");
    EXPECT_EQ(page.Value("Last Response"), "Notify 5 OK");
}

TEST_F(DebugPagesTest, AnEnteredTextIsShownInANotice) {
    const PageTester page(DeclareNativePopupsDebugPage());
    page.Press("Test Input");
    // The text has to go into the dialog's field, so typing waits until the dialog is there.
    ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("Input Title"); }, 2));
    User.Type("tile 6|6");
    AnswerDialog("OK");
    EXPECT_TRUE(AdvanceUntil([] { return Ui::SeesText("You entered: tile 6|6"); }, 2));
}

TEST_F(DebugPagesTest, PolledAppsAreListedOnceEach) {
    const PageTester page(DeclareDeviceAppsDebugPage());
    // The first id comes twice, and the second poll of it must not add another line.
    for (const char* id : {"com.example.there", "gone", "com.example.there"}) {
        page.Press("Poll Application");
        ASSERT_TRUE(AdvanceUntil([] { return Ui::SeesText("Poll"); }, 2));
        User.Type(id);
        AnswerDialog("Poll");
    }
    page.Refresh();
    EXPECT_EQ(page.Value("Polled Applications"), "com.example.there installed\ngone not installed\n");
}

}  // namespace
}  // namespace zezavedi::test
