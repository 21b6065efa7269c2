/*
 * Drives a launch of the game on a virtual clock, through the input that a player would give.
 * Taps, drags, waits and the bot's play all go through `RunFrame`, which looks for faults after
 * the engine's frame and throws at the first it finds. On top of that, `ReachMenu` and `OpenMatch`
 * look at what is in reach, press something, let game time pass and look again, up to a fixed
 * number of steps. Lines for the fault list come in through a log listener, under a mutex, and are
 * examined between frames.
 */
#include "soak/harness/Session.h"

#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "bot/Match.h"
#include "engine/backend/Offscreen.h"
#include "engine/base/PerLaunch.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "shell/flow/Loader.h"
#include "soak/harness/Controls.h"
#include "soak/harness/Run.h"
#include "support/Paths.h"

namespace zezavedi::test {
namespace {

// A thousand frames have to fit into the real time that `ShowLife` grants, or a healthy session
// would be ended as hanging.
constexpr int FramesPerSignOfLife = 1000;
/// Longer than any panel moves, and than the back key stays locked.
constexpr double ResponseSeconds = 1.1;
// Coarse frames make waiting cheap: 1.1 seconds take about a dozen of them instead of some 66.
constexpr double WaitingFrameSeconds = 0.1;
constexpr int LongestWaySteps = 60;
// With 15, the overlays are moved at steps 14, 29, 44 and 59, the last one just before the limit
// of 60.
constexpr int StepsPerTidying = 15;

/// In the order of the modes' numbers.
constexpr const char* ModeCards[] = {"Body/Fives", "Body/Draws", "Body/Block"};

/// Controls that lead towards the menu, the most direct first.
std::vector<std::string> WaysOut() {
    return {"CloseButton",     "HideButton", "Cancel",
            "Close",           "Card/Menu",  "LeaveQuestion/*/QuitGame",
            "Leave",           "Accept",     "OptOutView/*/Play",
            "Buttons/Consent", "Continue"};
}

/// A dialog that ignores the back key has to be answered.
std::vector<std::string> Answers() {
    return {"Card/Buttons/*"};
}

// The folder in `Assets` goes before the shipped one, so that its files are found first. The patch
// is laid on after the locale and can therefore change country and language too. The profile is
// replaced once the plan exists, so it has to be applied to the engine's settings afterwards.
app::LaunchPlan PlanOf(const SessionSettings& settings) {
    app::LaunchOptions options{.Device = settings.Device,
                               .AssetFolders = {SourceFolder() / "assets"},
                               .DataFolder = settings.DataFolder,
                               .Seed = settings.Seed,
                               .OnVirtualClock = true};
    if (settings.Assets) {
        options.AssetFolders.insert(options.AssetFolders.begin(), *settings.Assets);
    }
    app::LaunchPlan plan(options);
    using device::Section;
    plan.Phone.Profile = device::Profile(
        plan.Phone.Profile
            .OverlaidWith(Section::Parse(R"({"country": "US", "language": "en"})", "The locale"))
            .OverlaidWith(Section::Parse(settings.Patch, "The session's profile")));
    plan.Phone.ApplyTo(plan.Engine);
    return plan;
}

[[noreturn]] void GiveUpOn(std::string_view awaited) {
    // The process number keeps cases that run at the same time from overwriting each other's
    // picture.
    const auto picture = std::filesystem::temp_directory_path() / fmt::format("zezavedi-{}.png", getpid());
    Offscreen::SavePng(picture);
    throw std::runtime_error(
        fmt::format("Waited in vain for {}; see {}. {}", awaited, picture.string(), DescribeScreen()));
}

/// A tester's overlay may lie over some of the cards.
bool IsAtMenu() {
    return Scenes::CurrentName() == game::SceneNames::Menu && !Input::IsCaptured() &&
           FindControl({std::begin(ModeCards), std::end(ModeCards)});
}

}  // namespace

Session::Session(const SessionSettings& settings)
    : TheBot([this] { RunFrame(); }, settings.Seed), _isRefereed(settings.IsRefereed) {
    Log::SetEcho(std::getenv("ZEZAVEDI_SOAK_LOG") != nullptr);
    // The listener is in place before the launch, so faults logged while the game starts are kept
    // as well. They are thrown by the first `RunFrame`, not by the constructor.
    Log::AddListener(LaunchOwner(),
                     [this, faulty = settings.FaultyLevel](LogLevel level, std::string_view text) {
                         if (faulty && level >= *faulty) {
                             const std::scoped_lock lock(_logMutex);
                             _faultyLines.emplace_back(text);
                         }
                     });
    // `_launch` is the last member and so is destroyed first, while the mutex and the list that
    // the listener uses still exist.
    _launch.emplace(PlanOf(settings));
}

void Session::RunFrame(double seconds) {
    if (Time::FrameNumber() % FramesPerSignOfLife == 0) {
        ShowLife();
    }
    _launch->Engine().RunFrame(seconds);
    CheckLog();
    if (_isRefereed) {
        TheReferee.Watch();
        Require(TheReferee.Faults().empty(), "{}", fmt::join(TheReferee.Faults(), "\n"));
    }
    // Reached only if the frame passed the checks above.
    if (AfterFrame) {
        AfterFrame();
    }
}

void Session::Advance(double seconds, double frameSeconds) {
    // Runs whole frames, so the time can be overshot by part of one: 0.05 seconds in frames of 0.1
    // take one frame. A request to quit ends the wait early.
    for (double passed = 0; passed < seconds && !Application::IsQuitRequested(); passed += frameSeconds) {
        RunFrame(frameSeconds);
    }
}

void Session::Tap(Vec2 point) {
    InputFeed::PointerDown(point);
    // The press and the release each get a frame, so the game sees the finger down before it is
    // lifted.
    RunFrame();
    InputFeed::PointerUp(point);
    RunFrame();
}

void Session::Drag(Vec2 from, Vec2 to, const Action& beforeRelease) {
    constexpr int Steps = 3;
    InputFeed::PointerDown(from);
    // From 0 to 90 the finger moves to 30, 60 and 90, with a frame before each move. No frame runs
    // between the last move and the release, so `beforeRelease` is called before the game has
    // handled the finger's arrival.
    for (int step = 1; step <= Steps; ++step) {
        RunFrame();
        InputFeed::PointerMove(glm::mix(from, to, static_cast<float>(step) / Steps));
    }
    if (beforeRelease) {
        beforeRelease();
    }
    InputFeed::PointerUp(to);
    RunFrame();
}

void Session::VisitBackground(double seconds) {
    _launch->Engine().EnterBackground();
    // The clock jumps while no frame runs, so the game meets the whole absence at once on its
    // return.
    Clock::AdvanceVirtual(
        std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
    _launch->Engine().EnterForeground();
    RunFrame();
}

void Session::Close() {
    _launch->Engine().Close();
    _launch.reset();
    // No frame follows that could report what was logged during the shutdown. After this there is
    // no launch, so no more frames may be run.
    CheckLog();
}

void Session::PlayUntil(std::string_view what, const std::function<bool()>& condition) {
    if (!TheBot.PlayUntil(condition)) {
        GiveUpOn(what);
    }
}

void Session::ReachMenu() {
    for (int step = 0; !IsAtMenu(); ++step) {
        if (step == LongestWaySteps) {
            GiveUpOn("the menu");
        }
        if (step % StepsPerTidying == StepsPerTidying - 1) {
            PushOverlaysAside();
        }
        // A step first tries a way out. Failing that, an even step goes straight to the back key,
        // while an odd one first tries to answer a dialog, so a dialog that ignores the key is
        // answered one step later.
        if (!Press(WaysOut()) && (step % 2 == 0 || !Press(Answers()))) {
            // With nothing captured and no control in reach, the game is only given time.
            if (Input::IsCaptured() || FindControl({"*"})) {
                InputFeed::Back();
            }
            Advance(ResponseSeconds, WaitingFrameSeconds);
        }
    }
}

void Session::OpenMatch(game::GameModes mode, int targetIndex) {
    for (int step = 0; FindMatch() == nullptr; ++step) {
        if (step == LongestWaySteps) {
            GiveUpOn("a match to open");
        }
        // At any step the phone or a service may put something of its own in the way.
        ReachMenu();
        // The results of these presses are ignored: a control that is absent costs no game time,
        // and the loop tries again until there is a match. Index 0 looks for `Target1`. The
        // question about a saved match comes before `Play`, so that match is preferred.
        Press({ModeCards[static_cast<int>(mode)]});
        Press({fmt::format("Target{}", targetIndex + 1)});
        Press({"ContinueQuestion/*/Continue", "Play"});
    }
}

bool Session::Press(const std::vector<std::string>& names) {
    const std::optional<Control> control = FindControl(names);
    if (control) {
        Tap(control->Point);
        Advance(ResponseSeconds, WaitingFrameSeconds);
    }
    return control.has_value();
}

void Session::PushOverlaysAside() {
    const Vec2 edge{0, Screen::Size().y / 2};
    // The points are those from before the first drag. Each button goes to the left edge at half
    // height.
    for (const Control& control : ControlsInReach()) {
        if (control.Path.ends_with("/OpenCloseButton")) {
            Drag(control.Point, edge);
        }
    }
}

void Session::CheckLog() {
    // The list is not emptied, so once a fault is in it, every later check throws again.
    const std::scoped_lock lock(_logMutex);
    Require(_faultyLines.empty(), "The log says: {}", fmt::join(_faultyLines, "\n"));
}

void WriteUnreachableAnalytics(const std::filesystem::path& assets) {
    // A proxy set on the host must not receive these requests. The folder takes effect when it is
    // passed as `Assets` to a session made afterwards.
    setenv("no_proxy", "*", 1);
    Files::WriteDurably(assets / "Configurations/VantorConfiguration.json", R"({
        "Enabled": true,
        "ProdApiKey": "00000000-0000-4000-8000-000000000001",
        "ProdHMacKey": "00000000-0000-4000-8000-000000000002",
        "DomainSuffix": ".localhost:1"
    })");
}

}  // namespace zezavedi::test
