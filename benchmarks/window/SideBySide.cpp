// Measures the whole game beside a bare window of the same size on the same renderer, and prints one table.
// Without a display it starts one of its own. SDL_RENDER_DRIVER chooses another renderer for both.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "privacy/consent/ConsentProviders.h"
#include "support/Process.h"
#include "window/Usage.h"

namespace zezavedi {
namespace {

using test::Process;
using Command = std::vector<std::string>;

constexpr int Launches = 21;
constexpr std::chrono::seconds TimeToMinimise{2};
constexpr std::chrono::seconds TimeMinimised{5};

/// A display, and the data of a player who has accepted the terms.
class Desktop {
public:
    Desktop() {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            _display.emplace(Command{"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten",
                                     "tcp", "-noreset"});
            _environment["DISPLAY"] = ':' + _display->ReadLine();
        }
        Files::WriteDurably(_home.Path() / "zezavedi/prefs.json",
                            Preferences::ToJson({{std::string(privacy::TermsConsentProvider::DataKey), 1}}));
        Files::WriteDurably(_profile, R"({"country": "US", "language": "en"})");
    }

    ~Desktop() {
        if (_display) {
            _display->Signal(SIGTERM);
            _display->Wait();
        }
    }

    Command Game() const {
        return {test::BuildFolder() / "measured-game", "--seed", "1", "--device", _profile};
    }

    /// The game tells the size and the renderer.
    Command BareWindow() const {
        Command command{test::BuildFolder() / "benchmarks/bare-window", "", "", ""};
        std::istringstream(Start(Game()).ReadLine()) >> command[1] >> command[2] >> command[3];
        return command;
    }

    Process Start(const Command& command) const { return Process(command, _environment); }

private:
    const test::TemporaryFolder _home;
    const std::filesystem::path _profile = _home.Path() / "profile.json";
    Process::Environment _environment = {{"XDG_DATA_HOME", _home.Path()}, {"SDL_AUDIODRIVER", "dummy"}};
    std::optional<Process> _display;
};

double MillisecondsToFirstFrame(const Desktop& desktop, const Command& command) {
    const auto start = std::chrono::steady_clock::now();
    Process program = desktop.Start(command);
    program.ReadLine();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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

constexpr Unit Milliseconds{"ms", 2};
constexpr Unit Mebibytes{"MiB", 1};
constexpr Unit Percent{"%", 2};
constexpr Unit Count{};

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

/// The two take turns, so that whatever else the machine does falls on both.
void CompareLaunches(const Desktop& desktop, const Command& bareWindow) {
    std::vector<double> game;
    std::vector<double> bare;
    for (int launch = 0; launch < Launches; ++launch) {
        game.push_back(MillisecondsToFirstFrame(desktop, desktop.Game()));
        bare.push_back(MillisecondsToFirstFrame(desktop, bareWindow));
    }
    Print(
        {"launch to first frame (1.5 x bare)", Milliseconds, Median(game), Median(bare), 1.5 * Median(bare)});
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

void CompareSessions(const Desktop& desktop, const Command& bareWindow) {
    Process bare = desktop.Start(bareWindow);
    bare.ReadLine();
    Process game = desktop.Start(desktop.Game());
    game.ReadLine();
    PrintPlay(game.ReadLine());

    game.ReadLine();
    const Usage gameBefore = Usage::Of(game.Id());
    const Usage bareBefore = Usage::Of(bare.Id());
    const double framesDrawn = std::stod(game.ReadLine());
    const Usage gameAfter = Usage::Of(game.Id());
    const Usage bareAfter = Usage::Of(bare.Id());
    Print({"peak memory in a match (bare + 40 MiB)", Mebibytes, gameAfter.PeakMebibytes,
           bareAfter.PeakMebibytes, bareAfter.PeakMebibytes + 40});
    Print({"waiting for the player: share of a core", Percent, gameAfter.LoadSince(gameBefore),
           bareAfter.LoadSince(bareBefore), 0.5});
    Print({"waiting for the player: frames drawn", Count, framesDrawn, {}, 0});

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
}

}  // namespace
}  // namespace zezavedi

int main() try {
    using namespace zezavedi;
    const Desktop desktop;
    const Command bareWindow = desktop.BareWindow();
    fmt::print("\nA window of {} by {}, renderer \"{}\". Times after the launch are processor time.\n\n",
               bareWindow[1], bareWindow[2], bareWindow[3]);
    PrintRow("", "game    ", "bare    ", "at most    ");
    CompareLaunches(desktop, bareWindow);
    CompareSessions(desktop, bareWindow);
} catch (const std::exception& error) {
    fmt::print(stderr, "side-by-side: {}\n", error.what());
    return EXIT_FAILURE;
}
