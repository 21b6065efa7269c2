// Measures the whole game beside a bare window of the same size on the same renderer, and prints one table.
// Both run on a display of its own, whose screen this program reads as the player would see it: its root is
// black and no window manager moves or frames a window. SDL_RENDER_DRIVER chooses another renderer for both.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "contracts/engagement/IAppRating.h"
#include "core/storage/DataCache.h"
#include "core/util/text/Base64.h"
#include "core/util/time/DateTime.h"
#include "engagement/rating/AppRatingModule.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "privacy/consent/ConsentProviders.h"
#include "shell/flow/Loader.h"
#include "support/Process.h"
#include "window/Framebuffer.h"
#include "window/Usage.h"

namespace zezavedi {
namespace {

using test::Process;
using test::TemporaryFolder;
using Command = std::vector<std::string>;
using RealClock = std::chrono::steady_clock;

constexpr int Launches = 21;
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;
constexpr std::string_view Profile = R"({"country": "US", "language": "en"})";
constexpr std::string_view RatingProfile =
    R"({"country": "US", "language": "en", "mediation": {"fill": false}, "debugBuild": false})";
/// A launch is timed on every fourth pixel of every fourth row of the window, which is read in about a tenth
/// of a millisecond: a full read would take milliseconds, which would add to the short times more than to
/// the long ones, and so make the game look nearer the bare window than it is.
constexpr int SampleStep = 4;
constexpr std::chrono::milliseconds PollEvery{1};
constexpr std::chrono::seconds Patience{30};
/// Longer than the start screen takes to settle before a new player.
constexpr int StartScreenFrames = 60;
constexpr std::chrono::seconds TimeToMinimise{2};
constexpr std::chrono::seconds TimeMinimised{5};
constexpr std::chrono::seconds TimeToSettle{5};
constexpr std::chrono::seconds TimeWaiting{10};

/// The data of a player who has accepted the terms, and more.
void AcceptTerms(const std::filesystem::path& dataHome, Preferences::Values values = {}) {
    values.emplace(std::string(privacy::TermsConsentProvider::DataKey), 1);
    Files::WriteDurably(dataHome / "zezavedi/prefs.json", Preferences::ToJson(values));
}

/// The rating record of a player who has played for years, and whom the next end of a round asks for a
/// rating.
Preferences::Values RatingDue() {
    const IAppRating::StoredData data{.EventCount = 10, .DateFirstLaunched = DateTime(2020, 1, 1).ToBinary()};
    return {
        {std::string(engagement::AppRatingModule::DataPrefsKey), Base64::Encode(DataCache::Serialize(data))}};
}

/// The display, and a player who has accepted the terms.
class Desktop {
public:
    Desktop() {
        _environment["DISPLAY"] = ':' + _display.ReadLine();
        _screen.emplace(_screenFolder.Path() / "Xvfb_screen0");
        AcceptTerms(_home.Path());
        Files::WriteDurably(_profile, Profile);
    }

    ~Desktop() {
        _display.Signal(SIGTERM);
        _display.Wait();
    }

    /// The game, played by the bot, which tells when it reaches each stage.
    Command Game() const {
        return {test::BuildFolder() / "measured-game", "--seed", "1", "--device", _profile};
    }

    /// The game as a player starts it: with no arguments, on the usual phone.
    Command Player() const { return {test::BuildFolder() / "zezavedi"}; }

    Command Driver() const { return {test::BuildFolder() / "zezavedi-driver", "--seed", "1"}; }

    /// The game tells the size and the renderer.
    Command BareWindow() const {
        Command command{test::BuildFolder() / "benchmarks/bare-window", "", "", ""};
        Process game = Start(Game());
        std::istringstream(game.ReadLine()) >> command[1] >> command[2] >> command[3];
        game.Signal(SIGTERM);
        game.Wait();
        return command;
    }

    Process Start(const Command& command) const { return Start(command, _home.Path()); }

    /// With the data, and the home, of another player.
    Process Start(const Command& command, const std::filesystem::path& dataHome) const {
        Process::Environment environment = _environment;
        environment["XDG_DATA_HOME"] = dataHome;
        environment["HOME"] = dataHome;
        return Process(command, environment);
    }

    const Framebuffer& Screen() const { return *_screen; }

private:
    const TemporaryFolder _home;
    const std::filesystem::path _profile = _home.Path() / "profile.json";
    const TemporaryFolder _screenFolder;
    Process::Environment _environment = {{"XDG_DATA_HOME", _home.Path()}, {"SDL_AUDIODRIVER", "dummy"}};
    Process _display{{"Xvfb", "-displayfd", "1", "-screen", "0",
                      fmt::format("{}x{}x24", ScreenWidth, ScreenHeight), "-fbdir", _screenFolder.Path(),
                      "-br", "-nolisten", "tcp", "-noreset"}};
    std::optional<Framebuffer> _screen;
};

/// Where SDL puts a centred window of this size, read sparsely.
struct Area {
    int Width = 0;
    int Height = 0;

    Picture On(const Framebuffer& screen) const {
        return screen.Sample((screen.Width() - Width) / 2, (screen.Height() - Height) / 2, Width, Height,
                             SampleStep);
    }

    /// Every pixel, which takes milliseconds.
    Picture WholeOn(const Framebuffer& screen) const {
        return screen.Cut((screen.Width() - Width) / 2, (screen.Height() - Height) / 2, Width, Height);
    }
};

bool IsBlack(const Picture& picture) {
    return std::ranges::all_of(picture.Pixels, [](std::uint32_t pixel) { return pixel == 0; });
}

/// Tells whether the screen shows a picture. The window's is the same frame as the driver's, drawn by the
/// same painter at the window's size, and scaled to it: the edges of text and shapes differ a little, in some
/// 3 % of the pixels. The tolerance is for that, and for a little motion, such as the title that begins to
/// grow once the start screen gives way. A black frame, a fill, or the table without the consent form differs
/// in over a third of them.
class LooksLike {
public:
    explicit LooksLike(Picture expected) : _expected(std::move(expected)) {}

    bool operator()(const Picture& shown) const {
        constexpr int ChannelTolerance = 24;
        constexpr std::size_t DifferingShare = 20;
        if (shown.Width != _expected.Width || shown.Height != _expected.Height) {
            return false;
        }
        std::size_t allowed = shown.Pixels.size() / DifferingShare;
        for (std::size_t at = 0; at < shown.Pixels.size(); ++at) {
            const std::uint32_t a = shown.Pixels[at];
            const std::uint32_t b = _expected.Pixels[at];
            for (unsigned shift = 0; shift < 24; shift += 8) {
                const int difference =
                    static_cast<int>(a >> shift & 0xFFU) - static_cast<int>(b >> shift & 0xFFU);
                if (std::abs(difference) > ChannelTolerance) {
                    if (allowed-- == 0) {
                        return false;
                    }
                    break;
                }
            }
        }
        return true;
    }

private:
    Picture _expected;
};

/// The start screen as the game itself draws it, from the driver: the last frame of the consent scene, at the
/// window's size and sampled as the window is. A new player sees the consent form there, and one who has
/// accepted the terms the table under its cover, until the gate opens; when it is open already, the first
/// frame of the preloader.
Picture StartScreen(const Desktop& desktop, const std::filesystem::path& dataHome, const Area& window) {
    const TemporaryFolder folder;
    const std::filesystem::path shot = folder.Path() / "start.png";
    Process driver = desktop.Start(desktop.Driver(), dataHome);
    const auto answer = [&driver](const std::string& command) {
        driver.WriteLine(command);
        return nlohmann::json::parse(driver.ReadLine());
    };
    bool reached = false;
    for (int frame = 0; frame < StartScreenFrames; ++frame) {
        answer("advance 0.0166667");
        const std::string scene = answer("tree")["scene"];
        const bool inConsent = scene == game::SceneNames::Consent;
        if (reached && !inConsent) {
            break;
        }
        // A gate that is open already lets the consent scene go in the frame that loads it.
        if (inConsent || scene == game::SceneNames::Preloader) {
            answer("shot " + shot.string());
            reached = true;
        }
    }
    if (!reached) {
        throw std::runtime_error("the driver never reaches the consent scene: " + driver.Errors());
    }
    driver.Wait();
    return Picture::FromPng(Files::Read(shot, test::LargestTestFileBytes).value_or(""))
        .ScaledTo(window.Width, window.Height)
        .Sampled(SampleStep);
}

struct Shown {
    /// From the start of the program.
    double FirstPixelMilliseconds = 0;
    double PictureMilliseconds = 0;
};

/// Waits until the screen shows what is expected in the program's window, and then ends the program, and
/// waits until its window has gone.
Shown TimeUntilShown(const Desktop& desktop, const Command& command, const std::filesystem::path& dataHome,
                     Area window, const std::function<bool(const Picture&)>& expected) {
    const auto start = RealClock::now();
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
    };
    Process program = desktop.Start(command, dataHome);
    std::optional<double> firstPixel;
    for (Picture shown = window.On(desktop.Screen()); !expected(shown); shown = window.On(desktop.Screen())) {
        if (!firstPixel && !IsBlack(shown)) {
            firstPixel = since();
        }
        if (RealClock::now() - start > Patience) {
            throw std::runtime_error(
                fmt::format("{} never shows its picture: {}", command[0], program.Errors()));
        }
        // Not a sleep, which would be a millisecond or more late.
        std::this_thread::yield();
    }
    const double picture = since();
    program.Signal(SIGTERM);
    program.Wait();
    while (!IsBlack(window.On(desktop.Screen()))) {
        std::this_thread::sleep_for(PollEvery);
    }
    return {firstPixel.value_or(picture), picture};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void PrintRow(std::string_view what, std::string_view game, std::string_view bare = "",
              std::string_view limit = "", std::string_view verdict = "") {
    fmt::print("{:<50}{:>12}{:>14}{:>16}  {}\n", what, game, bare, limit, verdict);
    std::fflush(stdout);
}

struct Unit {
    std::string_view Name;
    int Decimals = 0;

    std::string Of(std::optional<double> value) const {
        return value ? fmt::format("{:.{}f} {:<3}", *value, Decimals, Name) : "";
    }
};

constexpr Unit Seconds{"s", 2};
constexpr Unit Milliseconds{"ms", 2};
constexpr Unit Mebibytes{"MiB", 1};
constexpr Unit Percent{"%", 2};
constexpr Unit Count{};
constexpr Unit WakeUpsPerSecond{"/s", 1};

struct Figure {
    std::string_view What;
    Unit In;
    double Game = 0;
    std::optional<double> Bare;
    std::optional<double> AtMost;
};

void Print(const Figure& figure) {
    const std::string_view verdict = !figure.AtMost ? "" : figure.Game <= *figure.AtMost ? "ok" : "MISSED";
    PrintRow(figure.What, figure.In.Of(figure.Game), figure.In.Of(figure.Bare), figure.In.Of(figure.AtMost),
             verdict);
}

/// They take turns, so that whatever else the machine does falls on all of them. A first launch has a data
/// folder of its own, which is empty, and is ended once it shows the consent form; a launch again on that
/// folder shows the form again. The later launches share the data of a player who has accepted the terms. The
/// bare window has the size of the game's.
void CompareLaunches(const Desktop& desktop, const Command& bareWindow) {
    const Area window{std::stoi(bareWindow[1]), std::stoi(bareWindow[2])};
    const TemporaryFolder returning;
    AcceptTerms(returning.Path());
    const LooksLike consentForm(StartScreen(desktop, TemporaryFolder().Path(), window));
    const LooksLike coveredForm(StartScreen(desktop, returning.Path(), window));
    std::vector<double> bare;
    std::vector<double> firstPixel;
    std::vector<double> first;
    std::vector<double> again;
    std::vector<double> later;
    for (int launch = 0; launch < Launches; ++launch) {
        bare.push_back(TimeUntilShown(desktop, bareWindow, returning.Path(), window, std::not_fn(IsBlack))
                           .PictureMilliseconds);
        const TemporaryFolder newPlayer;
        const Shown shown = TimeUntilShown(desktop, desktop.Player(), newPlayer.Path(), window, consentForm);
        firstPixel.push_back(shown.FirstPixelMilliseconds);
        first.push_back(shown.PictureMilliseconds);
        again.push_back(TimeUntilShown(desktop, desktop.Player(), newPlayer.Path(), window, consentForm)
                            .PictureMilliseconds);
        later.push_back(TimeUntilShown(desktop, desktop.Player(), returning.Path(), window, coveredForm)
                            .PictureMilliseconds);
    }
    const double bareMedian = Median(bare);
    Print({"first launch: first pixel that is not black", Milliseconds, Median(firstPixel), bareMedian});
    Print({"first launch: start screen shown (2 x bare)", Milliseconds, Median(first), bareMedian,
           2 * bareMedian});
    Print({"launch again, terms unanswered (1.5 x bare)", Milliseconds, Median(again), bareMedian,
           1.5 * bareMedian});
    Print({"later launch: start screen shown (1.5 x bare)", Milliseconds, Median(later), bareMedian,
           1.5 * bareMedian});
}

void PrintPlay(const std::string& report) {
    std::istringstream numbers(report);
    for (Figure figure : {Figure{.What = "scene load, menu to first frame of the match", .AtMost = 50},
                          Figure{.What = "a frame's logic, 99th percentile, saves included", .AtMost = 0.5},
                          Figure{.What = "a drawn frame in play, median"},
                          Figure{.What = "a drawn frame in play, 99th percentile", .AtMost = 1000.0 / 60},
                          Figure{.What = "a drawn frame in play, longest"}}) {
        figure.In = Milliseconds;
        numbers >> figure.Game;
        Print(figure);
    }
}

/// Of all threads, on a screen that waits for the player.
constexpr double MostWakeUpsASecond = 2;

void PrintWakeUps(std::string_view screen, double wakeUps) {
    const std::string what = fmt::format("{}: wake-ups a second", screen);
    Print({.What = what, .In = WakeUpsPerSecond, .Game = wakeUps, .AtMost = MostWakeUpsASecond});
}

/// Watches the menu from its load: when its picture last changes, and how often the game wakes from a second
/// after that. The waiting screens are measured only once nothing is drawn, so a picture drawn again and
/// again as it was hides from them; here it shows.
class MenuWatch {
public:
    MenuWatch(const Framebuffer& screen, Area window, pid_t game)
        : _screen(screen),
          _window(window),
          _game(game),
          _thread([this](std::stop_token stop) { Watch(stop); }) {}

    void Report() {
        _thread.request_stop();
        _thread.join();
        const auto quiet = std::ranges::find_if(
            _samples, [this](const Usage& sample) { return sample.At >= _lastChange + QuietAfter; });
        const double lastChange = std::chrono::duration<double>(_lastChange - _loaded).count();
        Print({"the menu from its load: last visible change", Seconds, lastChange});
        if (std::distance(quiet, _samples.end()) < 2) {
            throw std::runtime_error("the menu went on changing for as long as it was watched");
        }
        PrintWakeUps("the menu, a second after that", _samples.back().WakeUpsPerSecondSince(*quiet));
    }

private:
    static constexpr std::chrono::milliseconds Every{20};
    static constexpr std::chrono::seconds QuietAfter{1};

    void Watch(const std::stop_token& stop) {
        Picture shown = _window.WholeOn(_screen);
        for (; !stop.stop_requested(); std::this_thread::sleep_for(Every)) {
            // A thread of the game that ends while it is read, such as one that rasterised a picture, spoils
            // only that sample.
            try {
                _samples.push_back(Usage::Of(_game));
            } catch (const std::runtime_error&) {
                continue;
            }
            if (Picture now = _window.WholeOn(_screen); now.Pixels != shown.Pixels) {
                _lastChange = _samples.back().At;
                shown = std::move(now);
            }
        }
    }

    const Framebuffer& _screen;
    const Area _window;
    const pid_t _game;
    const RealClock::time_point _loaded = RealClock::now();
    RealClock::time_point _lastChange = _loaded;
    std::vector<Usage> _samples;
    std::jthread _thread;
};

/// A new player's first launch, which waits on the consent form.
void MeasureConsentForm(const Desktop& desktop) {
    const TemporaryFolder newPlayer;
    Process game = desktop.Start(desktop.Player(), newPlayer.Path());
    std::this_thread::sleep_for(TimeToSettle);
    const Usage before = Usage::Of(game.Id());
    std::this_thread::sleep_for(TimeWaiting);
    PrintWakeUps("the consent form", Usage::Of(game.Id()).WakeUpsPerSecondSince(before));
    game.Signal(SIGTERM);
    game.Wait();
}

/// Each screen of the session that waits for the player, on its "waiting" line and the one after it, up to
/// "minimising".
void MeasureWaitingScreens(Process& game) {
    constexpr std::string_view Waiting = "waiting ";
    for (std::string line = game.ReadLine(); line != "minimising"; line = game.ReadLine()) {
        if (line.starts_with(Waiting)) {
            const Usage before = Usage::Of(game.Id());
            game.ReadLine();
            PrintWakeUps(line.substr(Waiting.size()), Usage::Of(game.Id()).WakeUpsPerSecondSince(before));
        }
    }
}

/// A tester's device, on which the game opens the debug menu over the menu.
void MeasureDebugMenu(const Desktop& desktop) {
    Command tester = desktop.Game();
    tester.back() = "tester";
    Process game = desktop.Start(tester);
    game.ReadLine();
    MeasureWaitingScreens(game);
    game.Signal(SIGTERM);
    game.Wait();
}

/// A player whom the end of a round asks for a rating, as no fullscreen ad comes first.
void MeasureRatingPrompt(const Desktop& desktop) {
    const TemporaryFolder player;
    AcceptTerms(player.Path(), RatingDue());
    const std::filesystem::path profile = player.Path() / "profile.json";
    Files::WriteDurably(profile, RatingProfile);
    Command game = desktop.Game();
    game.back() = profile;
    Process measured = desktop.Start(game, player.Path());
    measured.ReadLine();
    MeasureWaitingScreens(measured);
    measured.Signal(SIGTERM);
    measured.Wait();
}

void CompareSessions(const Desktop& desktop, const Command& bareWindow) {
    Process bare = desktop.Start(bareWindow);
    bare.ReadLine();
    Process game = desktop.Start(desktop.Game());
    game.ReadLine();

    // Between the screens that wait comes the line of the figures of play. The match is measured in full,
    // the other screens only for how often they wake, and the menu from its load as well.
    constexpr std::string_view Waiting = "waiting ";
    constexpr std::string_view Match = "a match waiting for a move";
    constexpr std::string_view Menu = "the menu";
    const Area window{std::stoi(bareWindow[1]), std::stoi(bareWindow[2])};
    std::optional<MenuWatch> menu;
    for (std::string line = game.ReadLine(); line != "minimising"; line = game.ReadLine()) {
        if (line == "playing") {
            continue;
        }
        if (line == "loaded the menu") {
            menu.emplace(desktop.Screen(), window, game.Id());
            continue;
        }
        if (!line.starts_with(Waiting)) {
            PrintPlay(line);
            continue;
        }
        const std::string screen = line.substr(Waiting.size());
        const Usage gameBefore = Usage::Of(game.Id());
        const Usage bareBefore = Usage::Of(bare.Id());
        const double framesDrawn = std::stod(game.ReadLine());
        const Usage gameAfter = Usage::Of(game.Id());
        const Usage bareAfter = Usage::Of(bare.Id());
        if (screen == Match) {
            Print({"peak memory in a match (bare + 40 MiB)", Mebibytes, gameAfter.PeakMebibytes,
                   bareAfter.PeakMebibytes, bareAfter.PeakMebibytes + 40});
            Print({"waiting for the player: share of a core", Percent, gameAfter.LoadSince(gameBefore),
                   bareAfter.LoadSince(bareBefore), 0.5});
            Print({"waiting for the player: frames drawn", Count, framesDrawn, {}, 0});
            Print({"a match waiting for a move: wake-ups a second, all threads", WakeUpsPerSecond,
                   gameAfter.WakeUpsPerSecondSince(gameBefore), bareAfter.WakeUpsPerSecondSince(bareBefore),
                   MostWakeUpsASecond});
        } else {
            PrintWakeUps(screen, gameAfter.WakeUpsPerSecondSince(gameBefore));
        }
        if (screen == Menu && menu) {
            menu->Report();
            menu.reset();
        }
    }

    std::this_thread::sleep_for(TimeToMinimise);
    const Usage minimised = Usage::Of(game.Id());
    std::this_thread::sleep_for(TimeMinimised);
    const Usage end = Usage::Of(game.Id());
    Print({"minimised: wake-ups of the frame loop",
           Count,
           static_cast<double>(end.MainThreadWakeUps - minimised.MainThreadWakeUps),
           {},
           0});
    Print({"minimised: share of a core", Percent, end.LoadSince(minimised)});
    for (Process* program : {&game, &bare}) {
        program->Signal(SIGTERM);
        program->Wait();
    }
}

}  // namespace
}  // namespace zezavedi

int main() try {
    using namespace zezavedi;
    const Desktop desktop;
    const Command bareWindow = desktop.BareWindow();
    fmt::print(
        "\nA window of {} by {}; renderer \"{}\". Launches are timed from the start of the program, as a "
        "player starts it, to what the screen shows, and times after them are processor time.\n\n",
        bareWindow[1], bareWindow[2], bareWindow[3]);
    PrintRow("", "game    ", "bare    ", "at most    ");
    CompareLaunches(desktop, bareWindow);
    MeasureConsentForm(desktop);
    CompareSessions(desktop, bareWindow);
    MeasureDebugMenu(desktop);
    MeasureRatingPrompt(desktop);
} catch (const std::exception& error) {
    fmt::print(stderr, "side-by-side: {}\n", error.what());
    return EXIT_FAILURE;
}
