// The game in its real window, played by the bot: the menu and its questions, a match, its question, the
// question whether to continue it and its result, then minimised; on a tester's device, the debug menu only;
// and with a stored rating record that makes the rating prompt due, only matches until it comes. It prints a
// line as it reaches each stage, from the load of the menu on, and one as each screen begins to wait for the
// player, for `side-by-side` to read.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <vector>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "app/launch/CommandLine.h"
#include "bot/Bot.h"
#include "bot/Match.h"
#include "contracts/engagement/IAppRating.h"
#include "core/storage/DataCache.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engagement/rating/AppRatingModule.h"
#include "engine/backend/Window.h"
#include "engine/input/Input.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/flow/GameManager.h"
#include "game/flow/TurnController.h"
#include "shell/flow/Loader.h"
#include "shell/results/FinalGameScreen.h"
#include "shell/views/Scenery.h"
#include "support/Ui.h"

namespace zezavedi {
namespace {

constexpr double PatienceSeconds = 120;
/// Matches are played one after another until the rating prompt comes at the end of a round.
constexpr double RatingPatienceSeconds = 600;
constexpr std::string_view RatingDataKey = engagement::AppRatingModule::DataPrefsKey;
/// The ends of rounds that a player who is asked has seen; a session of this program sees far fewer.
constexpr int RatingEvents = 10;
constexpr double MenuSeconds = 3;
constexpr double PlaySeconds = 45;
constexpr double SettleSeconds = 5;
constexpr int LongestSettleSeconds = 30;
constexpr double WaitSeconds = 10;
constexpr double TapSeconds = 1.1;
constexpr double LineSeconds = 20;

/// Processor time, which a busy machine disturbs less than it does the clock.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

void Report(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// The window's size in pixels and the name of its renderer.
std::string DescribeWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window; ++id) {
        window = SDL_GetWindowFromID(id);
    }
    glm::ivec2 size{};
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_RendererInfo renderer{.name = "software"};
    if (SDL_Renderer* output = SDL_GetRenderer(window)) {
        SDL_GetRendererInfo(output, &renderer);
    }
    return fmt::format("{} {} {}", size.x, size.y, renderer.name);
}

bool MatchWaitsForPlayer() {
    const game::TurnController& turns = *test::FindMatch()->turnController;
    return !Input::IsCaptured() && !turns.IsGameOver() && turns.isPlayer() && !turns.isLocked();
}

class Session {
public:
    explicit Session(Window& window) : _window(window) { _bot.StartsNextMatch = true; }

    void Run() {
        RunUntilDrawn();
        Report(DescribeWindow());

        PlayUntil([] { return Scenes::CurrentName() == game::SceneNames::Menu; });
        Report("loaded the menu");
        Idle(MenuSeconds);
        // A tester's device, which has the debug menu's pages, measures only that.
        if (DebugMenuSystem* debugMenu = FindDebugMenu(); debugMenu && !debugMenu->Pages().empty()) {
            OpenDebugMenu();
            if (!debugMenu->IsOpen()) {
                throw std::runtime_error("the debug menu does not open");
            }
            Measure("the debug menu");
            Minimise();
            return;
        }
        if (IsRatingPromptStored()) {
            test::OpenMatch(game::GameModes::BLOCK);
            PlayWhileTelling([] { return test::Ui::Sees("AppRatingView"); }, RatingPatienceSeconds);
            Measure("the rating prompt");
            Minimise();
            return;
        }
        Measure("the menu");
        InputFeed::Back();
        Measure("the quit question");
        Tap("Cancel");
        Tap("OpenSettings");
        Measure("the settings");
        Tap("Close");
        const double loadStart = ThreadMilliseconds();
        test::OpenMatch(game::GameModes::MULT_5);
        RunUntilDrawn();
        const double load = ThreadMilliseconds() - loadStart;

        _drawnFrames.clear();
        TimeLogic();
        const double end = Time::UnscaledNow() + PlaySeconds;
        PlayUntil([end] { return Time::UnscaledNow() > end; });
        Report(fmt::format("{} {} {} {} {}", load, Percentile(_logic, 99), Percentile(_drawnFrames, 50),
                           Percentile(_drawnFrames, 99), Percentile(_drawnFrames, 100)));

        PlayUntil(MatchWaitsForPlayer);
        FrameLoop::Install(_untimedLoop);
        Measure("a match waiting for a move");
        Tap("Leave");
        Measure("the question whether to leave");
        Tap("QuitGame");
        PlayUntil([] { return Scenes::CurrentName() == game::SceneNames::Menu; });
        Tap("Body/Fives");
        Measure("the question whether to continue");
        Tap("Continue");
        // The rest of the match takes about a minute.
        PlayWhileTelling([] { return test::FindMatch() && test::FindMatch()->finalGameScreen->IsActive(); });
        Measure("the result");
        Minimise();
    }

private:
    static DebugMenuSystem* FindDebugMenu() {
        for (const SceneObject* root : Scenes::Roots()) {
            if (auto* menu = root->Get<DebugMenuSystem>()) {
                return menu;
            }
        }
        return nullptr;
    }

    /// Two taps at the left edge, and a third held.
    void OpenDebugMenu() {
        const Vec2 corner(4, 400);
        for (int tap = 0; tap < 2; ++tap) {
            InputFeed::PointerDown(corner);
            RunFrame();
            InputFeed::PointerUp(corner);
            RunFrame();
        }
        InputFeed::PointerDown(corner);
        Idle(TapSeconds);
        InputFeed::PointerUp(corner);
        Idle(TapSeconds);
    }

    void Minimise() {
        Report("minimising");
        SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
        SDL_PushEvent(&minimise);
        while (_window.RunFrame()) {
        }
    }

    void RunFrame() {
        if (!_window.RunFrame()) {
            throw std::runtime_error("the window was closed");
        }
    }

    void RunTimedFrame() {
        const std::int64_t drawn = _window.FramesDrawn();
        const double start = ThreadMilliseconds();
        RunFrame();
        if (_window.FramesDrawn() > drawn) {
            _drawnFrames.push_back(ThreadMilliseconds() - start);
        }
    }

    void RunUntilDrawn() {
        for (const std::int64_t drawn = _window.FramesDrawn(); _window.FramesDrawn() == drawn;) {
            RunFrame();
        }
    }

    /// Once the screen has settled, it tells that it waits, and then how many frames it drew meanwhile.
    void Measure(std::string_view screen) {
        Settle();
        Report(fmt::format("waiting {}", screen));
        const std::int64_t drawn = _window.FramesDrawn();
        Idle(WaitSeconds);
        Report(fmt::format("{}", _window.FramesDrawn() - drawn));
    }

    /// Until its entrance is over, the menu's being the longest: it has drawn nothing for a second. A screen
    /// that goes on drawing is measured after half a minute all the same.
    void Settle() {
        Idle(SettleSeconds);
        for (int second = 0; second < LongestSettleSeconds; ++second) {
            const std::int64_t drawn = _window.FramesDrawn();
            Idle(1);
            if (_window.FramesDrawn() == drawn) {
                return;
            }
        }
    }

    /// As a player would, and then waits until the panels have moved.
    void Tap(std::string_view name) {
        const Vec2 point = test::Ui::Find(name).Shown.Center();
        InputFeed::PointerDown(point);
        RunFrame();
        InputFeed::PointerUp(point);
        Idle(TapSeconds);
    }

    /// A still screen sleeps until something is due, so the end of the wait is made due. Leaving a match
    /// cancels the game's timed callbacks, but not this one.
    void Idle(double seconds) {
        bool isOver = false;
        Tweens::Shielded(Tweens::After(LaunchOwner(), static_cast<float>(seconds), [&isOver] {
                             isOver = true;
                         }).Unscaled());
        while (!isOver) {
            RunFrame();
        }
    }

    void PlayUntil(const std::function<bool()>& condition, double patienceSeconds = PatienceSeconds) {
        if (!_bot.PlayUntil(condition, patienceSeconds)) {
            throw std::runtime_error("the game does not go on");
        }
    }

    /// A line comes meanwhile, for a reader that waits less than the play takes.
    void PlayWhileTelling(const std::function<bool()>& condition, double patienceSeconds = PatienceSeconds) {
        double nextLine = Time::UnscaledNow() + LineSeconds;
        PlayUntil(
            [&nextLine, &condition] {
                if (Time::UnscaledNow() > nextLine) {
                    Report("playing");
                    nextLine += LineSeconds;
                }
                return condition();
            },
            patienceSeconds);
    }

    /// Whether the player's rating record makes the prompt due at the next end of a round.
    static bool IsRatingPromptStored() {
        const auto stored = DataCache::LoadData<IAppRating::StoredData>(RatingDataKey);
        return stored && stored->EventCount >= RatingEvents;
    }

    void TimeLogic() {
        _untimedLoop = FrameLoop::Current();
        FrameStep loop = _untimedLoop;
        loop.Steps.insert(loop.Steps.begin(), {"Begin", [this] { _logicStart = ThreadMilliseconds(); }});
        loop.Steps.push_back({"End", [this] { _logic.push_back(ThreadMilliseconds() - _logicStart); }});
        FrameLoop::Install(std::move(loop));
    }

    Window& _window;
    test::Bot _bot{[this] { RunTimedFrame(); }, 1};
    FrameStep _untimedLoop;
    double _logicStart = 0;
    std::vector<double> _logic;
    std::vector<double> _drawnFrames;
};

void Play(const app::LaunchOptions& options) {
    const app::LaunchPlan plan(options);
    const ScreenInfo& screen = plan.Engine.Screen;
    Window window(plan.Engine.Application.ProductName, Vec2(screen.Width, screen.Height),
                  game::StartBackground);
    Session session(window);
    app::Launch launch(plan);
    window.Attach(launch.Engine());
    session.Run();
    window.Close();
}

}  // namespace
}  // namespace zezavedi

int main(int argc, char** argv) {
    return zezavedi::app::Main({"measured-game", "The game, played by the bot.", zezavedi::Play}, argc, argv);
}
