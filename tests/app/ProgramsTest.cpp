// The two real programs, started as a user would start them.
#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/shell/WindowManager.h"
#include "app/shell/WindowPixels.h"
#include "engine/platform/Files.h"
#include "support/Process.h"

namespace zezavedi::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// The shell's way to report a death by signal: 128 plus the number, so 137 for SIGKILL, which is
// 9.
constexpr int KilledStatus = 128 + SIGKILL;

// Runs the built programs as separate processes whose data goes to a temporary folder of the
// test's own. Tests talk to the driver line by line and judge a program by its replies, its exit
// status and its error output.
class Programs : public testing::Test {
protected:
    // The program's path goes in front as the first argument. `Environment` is read at this
    // moment, so a change to it affects later starts and not a process that already runs.
    Process Start(const fs::path& program, std::vector<std::string> arguments = {}) const {
        arguments.insert(arguments.begin(), program);
        return Process(arguments, Environment);
    }

    /// The first line that the program writes, once it has ended well.
    std::string FirstLine(const fs::path& program, std::vector<std::string> arguments) const {
        Process process = Start(program, std::move(arguments));
        const std::string line = process.ReadLine();
        EXPECT_EQ(process.Wait(), 0) << program << ": " << process.Errors();
        return line;
    }

    // Sends one command and waits for one line in reply, so the command has been answered when
    // this returns.
    static std::string Ask(Process& driver, const std::string& command) {
        driver.WriteLine(command);
        return driver.ReadLine();
    }

    // Waits for the program to end by itself with 1 or 2. One line break in the whole error output
    // means that the cause is told in a single line, with no other log lines around it.
    static void ExpectRefusal(Process&& program, const std::string& cause) {
        EXPECT_THAT(program.Wait(), testing::AnyOf(1, 2)) << cause;
        const std::string errors = program.Errors();
        EXPECT_THAT(errors, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    /// A copy of the program beside a copy of the shipped assets that lacks one of them.
    fs::path InstallWithout(std::string_view asset,
                            const fs::path& program = BuildFolder() / "zezavedi-driver") const {
        const fs::path folder = Home.Path() / "installed";
        create_directories(folder);
        const fs::path copied = folder / program.filename();
        copy_file(program, copied, fs::copy_options::skip_existing);
        // Skipping what exists makes a repeated call cheap, and it also brings back the asset that
        // the call before removed. After a second call with another asset, only that one is
        // missing.
        copy(BuildFolder() / "assets", folder / "assets",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
        remove(folder / "assets" / asset);
        return copied;
    }

    // Returns the path, so a case can write a file and name it as an argument in one expression.
    // Callers pass names with folders that do not exist yet and rely on the write to make them.
    std::string Write(const std::string& name, std::string_view text) const {
        Files::WriteDurably(Home.Path() / name, text);
        return Home.Path() / name;
    }

    const fs::path Game = BuildFolder() / "zezavedi";
    const fs::path Driver = BuildFolder() / "zezavedi-driver";
    // Must stay ahead of `Data` and `Environment`: members are initialized in the order of their
    // declaration, and both of these read its path.
    const TemporaryFolder Home;
    const fs::path Data = Home.Path() / "zezavedi";
    // Tests begin without a display, so the game is refused until a test enters one in `DISPLAY`.
    Process::Environment Environment = {
        {"XDG_DATA_HOME", Home.Path()},    {"DISPLAY", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt}, {"XDG_RUNTIME_DIR", Home.Path()},
        {"SDL_VIDEODRIVER", std::nullopt}, {"SDL_AUDIODRIVER", "none-at-all"}};
};

TEST_F(Programs, BadInputIsOneLineAndChangesNothing) {
    Write("broken/Configurations/Any.json", "{");
    Write("blot/pictures/icon.svg", "<svg");
    Write("wrong/Configurations/CoreConfiguration.json", "[]");
    Write("odd/LocalizationSettings.json", R"({"supportedLanguages": ["Elvish"]})");
    // A folder with the name of a configuration file: it exists, but cannot be read as a file.
    create_directories(Home.Path() / "folder/Configurations/AdsConfiguration.json");
    // 1 shifted by 40 is 1099511627776, the number in the expected message. The shift needs the
    // wide type, as it would overflow an `int`. Resizing writes no content, so where the file
    // system supports sparse files this takes hardly any space.
    fs::resize_file(Write("huge/sounds/click.wav", "RIFF"), std::uintmax_t(1) << 40);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--seed", "-1"}, "--seed"},
        {{"--device", "toaster"}, "toaster is missing"},
        {{"--device", Write("cut.json", R"({"screen":)")}, "cut.json is not JSON"},
        {{"--device", Write("odd.json", R"({"debugBuild": "yes"})")}, "debugBuild must be"},
        {{"--device", Write("late.json", R"({"calls": []})")}, "calls must be"},
        {{"--assets", "nowhere"}, "nowhere does not exist"},
        {{"--assets", Home.Path() / "broken"}, "Any.json is not well-formed"},
        {{"--assets", Home.Path() / "blot"}, "icon.svg is not well-formed"},
        {{"--assets", Home.Path() / "wrong"}, "CoreConfiguration"},
        {{"--assets", Home.Path() / "folder"}, "AdsConfiguration.json cannot be read"},
        {{"--assets", Home.Path() / "huge"}, "click.wav holds 1099511627776 bytes"},
        {{"--assets", Home.Path() / "odd"}, "LocalizationSettings.json, member supportedLanguages[0]"},
    };
    for (const auto& [arguments, cause] : cases) {
        ExpectRefusal(Start(Driver, arguments), cause);
        // The data folder must not even exist after a refusal, so input has to be checked before
        // the folder is made.
        EXPECT_FALSE(exists(Data)) << cause;
    }
    ExpectRefusal(Start(Game), "display");
    EXPECT_FALSE(exists(Data));

    // A file where the data folder's parent should be, so the folder cannot be created.
    Environment["XDG_DATA_HOME"] = Write("a-file", "");
    ExpectRefusal(Start(Driver), "cannot be written");

    Environment["XDG_DATA_HOME"] = Home.Path() / "blocked";
    // Each place is blocked in turn by a file of the same name, and the error has to name that
    // file.
    for (const char* place : {"files", "cache", "device"}) {
        const std::string blocker = Write(fmt::format("blocked/zezavedi/{}", place), "");
        ExpectRefusal(Start(Driver), blocker);
        // The one entry is the blocker itself: the refused start must leave neither of the other
        // two places behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(Home.Path() / "blocked/zezavedi"), {}), 1) << place;
        // Without this the next round would find two entries and fail its count.
        fs::remove(blocker);
    }
}

TEST_F(Programs, AnInstallationThatLacksAnAssetIsRefused) {
    for (const char* asset : {"localization/en.json", "sounds/click.wav"}) {
        ExpectRefusal(Start(InstallWithout(asset)), fmt::format("{} is missing", asset));
    }
}

// The start scene needs these two configurations to choose what it waits for.
TEST_F(Programs, WithoutTheCoreOrTheAdsConfigurationTheGameStaysAtItsStartAndClosesCleanly) {
    for (const std::string configuration : {"CoreConfiguration", "AdsConfiguration"}) {
        // Unlike a missing dictionary or sound, a missing configuration does not refuse the start:
        // the driver goes on answering, and three seconds later the scene is still "Start".
        Process driver = Start(InstallWithout(fmt::format("Configurations/{}.json", configuration)));
        EXPECT_THAT(Ask(driver, "advance 3"), HasSubstr(R"("ok":true)"));
        EXPECT_THAT(Ask(driver, "tree"), HasSubstr(R"("scene":"Start")")) << configuration;
        EXPECT_THAT(Ask(driver, "close"), HasSubstr(R"("ok":true)"));
        EXPECT_EQ(driver.Wait(), 0) << configuration;
        const std::string errors = driver.Errors();
        // Both lines are expected: the first says that the file is absent, the second that
        // something later asked for the configuration and found none.
        EXPECT_THAT(errors, HasSubstr(fmt::format("no file Configurations/{}.json", configuration)));
        EXPECT_THAT(errors,
                    HasSubstr(fmt::format("No configuration registered for type: {}\n", configuration)));
    }
}

TEST_F(Programs, ASecondCopyIsRefusedUntilTheFirstHasEndedInAnyWay) {
    // SIGKILL comes first, so the rounds after it show that a copy that had no chance to clean up
    // does not block the next start.
    for (const int signal : {SIGKILL, SIGTERM, SIGQUIT}) {
        Process first = Start(Driver);
        // The reply proves that the first copy is up before the second one is started; otherwise
        // either of them could be the one refused.
        ASSERT_THAT(Ask(first, "advance 0.1"), HasSubstr(R"("ok":true)"));
        ExpectRefusal(Start(Driver), "Another copy");
        first.Signal(signal);
        // The program has ended without writing another line, so there is nothing left to read.
        EXPECT_THROW(first.ReadLine(), std::runtime_error);
        // SIGKILL cannot be handled and gives 137; on the other two signals the game has to close
        // in order and return 0.
        EXPECT_EQ(first.Wait(), signal == SIGKILL ? KilledStatus : 0) << first.Errors();
    }
    // The watchdog's report of the quit signal is journaled before the game ends.
    EXPECT_THAT(Files::Read(Data / "device/journal.jsonl", LargestTestFileBytes).value_or(""),
                HasSubstr(R"("call":"logQuit")"));
}

TEST_F(Programs, ABrokenDictionaryIsOnlyLogged) {
    // A dictionary is read when its language is first needed: here at once, for a German player.
    Write("texts/localization/de.json", "{");
    Process driver = Start(Driver, {"--assets", Home.Path() / "texts", "--device",
                                    Write("german.json", R"({"language": "de"})")});
    EXPECT_THAT(Ask(driver, "advance 0.1"), HasSubstr(R"("ok":true)"));
    EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
    EXPECT_THAT(driver.Errors(), HasSubstr("localization/de.json"));
}

TEST_F(Programs, TheSameSeedAndCommandsLeaveTheSameData) {
    const auto play = [this] {
        // Both runs must begin as a first start, or the second would read what the first has
        // saved.
        remove_all(Data);
        Process driver = Start(Driver, {"--seed", "7"});
        // An unknown command is answered with a failure and the driver carries on, as the next
        // command shows.
        EXPECT_THAT(Ask(driver, "juggle"), HasSubstr(R"("ok":false)"));
        EXPECT_THAT(Ask(driver, "advance 10"), HasSubstr(R"("ok":true)"));
        const std::string screen = Ask(driver, "tree");
        EXPECT_EQ(driver.Wait(), 0);
        // The device id is compared too, so it has to follow from the seed like the rest. Its
        // `value()` fails the run if the file is missing.
        return std::tuple(screen, Files::Read(Data / "prefs.json", LargestTestFileBytes),
                          Files::Read(Data / "device/id", LargestTestFileBytes).value());
    };
    EXPECT_EQ(play(), play());
}

TEST_F(Programs, TheInstalledGameOpensAWindowAndClosesCleanly) {
    const fs::path prefix = Home.Path() / "prefix";
    // Tests the installed tree and not the build folder, so a file that the install rules forget
    // shows up here.
    ASSERT_EQ(Start("cmake", {"--install", BuildFolder(), "--prefix", prefix}).Wait(), 0);
    EXPECT_THAT(FirstLine(prefix / "bin/zezavedi", {"--version"}), StartsWith("zezavedi 1."));

    // `-displayfd 1` makes the server pick a free display and write its number to standard output
    // once it is ready, so reading that line also waits for the server. `-noreset` keeps it from
    // resetting when its last client leaves, as the short runs of `xdotool` connect and
    // disconnect.
    Process display =
        Start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    // The reply is a bare number: 5 becomes ":5".
    Environment["DISPLAY"] = ':' + display.ReadLine();
    Process game = Start(prefix / "bin/zezavedi");
    // `--sync` waits until a matching window is visible, so no pause is needed after the start of
    // the game.
    const std::string window =
        FirstLine("xdotool", {"search", "--sync", "--onlyvisible", "--class", "zezavedi"});
    EXPECT_EQ(FirstLine("xdotool", {"getwindowname", window}), "Zezavedi");

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_TRUE(exists(Data / "device/id"));
    // The display ends after the game, which needs it until its window is closed.
    display.Signal(SIGTERM);
    EXPECT_EQ(display.Wait(), 0) << display.Errors();
}

TEST_F(Programs, AStartThatDrawsNothingShowsTheWindowFilledAndClosesWithIt) {
    constexpr std::uint32_t StartBackground = 0x07181F;
    // Bounds the polling below, so a window that never gets its colour fails the check instead of
    // hanging the test.
    constexpr int MostReads = 1000;
    // Two starts that stay without a scene to draw: one lacks the configuration that the start
    // scene needs, the other waits for a delayed platform call.
    const std::pair<fs::path, std::vector<std::string>> starts[] = {
        {InstallWithout("Configurations/CoreConfiguration.json", Game), {}},
        {Game,
         {"--device",
          Write("slow.json", R"({"calls": {"FirebaseApp.CheckAndFixDependenciesAsync": {"delay": 10}}})")}},
    };
    // One server serves both starts, which again relies on `-noreset` between the two games.
    Process display =
        Start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    const std::string displayName = ':' + display.ReadLine();
    Environment["DISPLAY"] = displayName;
    for (const auto& [program, arguments] : starts) {
        Process game = Start(program, arguments);
        const std::string window =
            FirstLine("xdotool", {"search", "--sync", "--onlyvisible", "--class", "zezavedi"});
        // The fill follows the mapping of the window at once, but may come a moment after it.
        std::uint32_t shown = 0;
        // Ends at the first read that shows the background. The last colour read is kept, so a
        // failure can print it.
        for (int read = 0; read < MostReads && shown != StartBackground; ++read) {
            shown = MiddleOf(displayName, std::stoul(window));
        }
        EXPECT_EQ(shown, StartBackground) << program << fmt::format(" shows {:06X}", shown);
        // Closes through the window, as a user would, and not by a signal as in the test above;
        // the game must still return 0.
        AskWindowToClose(displayName, std::stoul(window));
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
    display.Signal(SIGTERM);
    EXPECT_EQ(display.Wait(), 0) << display.Errors();
}

}  // namespace
}  // namespace zezavedi::test
