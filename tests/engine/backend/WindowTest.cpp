#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/Window.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/platform/Audio.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

class LifeCycleRecorder : public Component {
public:
    explicit LifeCycleRecorder(std::vector<std::string>& events) : _events(events) {}

private:
    void OnPause(bool paused) override { _events.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { _events.emplace_back("quit"); }

    std::vector<std::string>& _events;
};

/// Longer than any wait of these tests, for a frame or for a run of them, lasts on the busiest machine.
constexpr std::chrono::seconds Limit{60};

/// Ends a frame that waits longer than `Limit`, and fails the test: a window that sleeps through what is due
/// would otherwise hold it until the suite gives up.
class FrameLimit {
public:
    FrameLimit() : _watch([this](const std::stop_token& stop) { Watch(stop); }) {}

    bool Run(Window& window) {
        Mark(true);
        const bool goesOn = window.RunFrame();
        Mark(false);
        EXPECT_FALSE(_hasOverrun.exchange(false))
            << "A frame of the window did not end within " << Limit.count() << " s, and was ended.";
        return goesOn;
    }

private:
    void Mark(bool isInFrame) {
        {
            const std::scoped_lock lock(_mutex);
            if (isInFrame) {
                ++_frame;
            }
            _isInFrame = isInFrame;
        }
        _changed.notify_all();
    }

    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (!stop.stop_requested()) {
            if (!_isInFrame) {
                _changed.wait(lock, stop, [this] { return _isInFrame; });
                continue;
            }
            const std::uint64_t frame = _frame;
            const auto isOver = [this, frame] { return !_isInFrame || _frame != frame; };
            if (_changed.wait_for(lock, stop, Limit, isOver)) {
                continue;
            }
            _hasOverrun = true;
            // Until the frame ends: a window that loses one quit would lose this one too.
            while (!_changed.wait_for(lock, stop, std::chrono::milliseconds(100), isOver)) {
                SDL_Event quit{.type = SDL_QUIT};
                SDL_PushEvent(&quit);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::uint64_t _frame = 0;
    bool _isInFrame = false;
    std::atomic<bool> _hasOverrun = false;
    std::jthread _watch;
};

/// Runs the real loop, on drivers that show and play nothing.
class WindowTest : public EngineTest {
protected:
    static constexpr Color Fill = Color::Hex(0x204060);

    WindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FrameLoop::Append(FrameStage::Input, {"Stalls", [this] { NoteStall(); }});
    }

    ~WindowTest() override {
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    /// Takes one step in each frame; the last must end the loop. It is the loop of `Window::Run`, each frame
    /// within its limit.
    void RunWindow(std::vector<Action> steps) {
        std::size_t next = 0;
        FrameLoop::Append(FrameStage::Update,
                          {"Script", [&] { next < steps.size() ? steps[next++]() : FailAndQuit(); }});
        Window window("Test", {270, 480}, Fill);
        window.Attach(*TheEngine);
        RunToTheEnd(window);
        window.Close();
    }

    /// A frame, which ends and fails the test when it waits longer than `Limit`.
    bool Frame(Window& window) { return _frameLimit.Run(window); }

    /// A frame that is due, as posted work makes it: the window does not wait for it however long the screen
    /// has been still, and the frames of a test on a slow machine run as those on a fast one do.
    bool DueFrame(Window& window) {
        MainThread::RequestFrame();
        return Frame(window);
    }

    void RunUntil(Window& window, const std::function<bool()>& isDone) {
        const auto giveUp = std::chrono::steady_clock::now() + Limit;
        while (!isDone() && std::chrono::steady_clock::now() < giveUp) {
            ASSERT_TRUE(Frame(window));
        }
        ASSERT_TRUE(isDone()) << "It did not come within " << Limit.count() << " s.";
    }

    /// Runs frames until a screen that draws nothing has been still for longer than the second after which
    /// the window sleeps.
    void RunUntilStill(Window& window) {
        bool isStill = false;
        Tweens::After(Scope, 1.2F, [&isStill] { isStill = true; }).Unscaled();
        RunUntil(window, [&isStill] { return isStill; });
    }

    void RunToTheEnd(Window& window) {
        const auto giveUp = std::chrono::steady_clock::now() + Limit;
        while (Frame(window)) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp)
                << "The loop did not end within " << Limit.count() << " s.";
        }
    }

    static void FailAndQuit() {
        ADD_FAILURE() << "The loop went on.";
        Application::Quit();
    }

    static SDL_Window& TheSdlWindow() {
        SDL_Window* window = nullptr;
        for (Uint32 id = 1; !window && id < 100; ++id) {
            window = SDL_GetWindowFromID(id);
        }
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static bool IsHidden(SDL_Window& window) {
        return (SDL_GetWindowFlags(&window) & SDL_WINDOW_HIDDEN) != 0;
    }

    /// What the window shows in its middle.
    static Color Middle(SDL_Window& window) {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + surface->h / 2 * surface->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + surface->w / 2 * surface->format->BytesPerPixel, sizeof pixel);
        SDL_Color rgb{};
        SDL_GetRGB(pixel, surface->format, &rgb.r, &rgb.g, &rgb.b);
        return Color::Hex(std::uint32_t{rgb.r} << 16U | std::uint32_t{rgb.g} << 8U | rgb.b);
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 change) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }

    /// The frames so far that followed one awake for about as long as the longest that the window counts in
    /// full, or longer: such a frame leaves the game's clock behind, and a timer then comes a frame later. A
    /// bound on frames allows one more for each.
    int Stalls() const { return _stalls; }

private:
    void NoteStall() {
        // Half of the window's tenth of a second, since this measure begins a little after the window's.
        constexpr std::chrono::duration<double> NearlyLongestFrame{0.05};
        const auto now = std::chrono::steady_clock::now();
        if (_frameBegan &&
            now - *_frameBegan - std::chrono::duration<double>(Time::SleptDelta()) > NearlyLongestFrame) {
            ++_stalls;
        }
        _frameBegan = now;
    }

    FrameLimit _frameLimit;
    std::optional<std::chrono::steady_clock::time_point> _frameBegan;
    int _stalls = 0;
};

TEST_F(WindowTest, MinimisingPausesAndASignalClosesInGoodOrder) {
    std::vector<std::string> events;
    SceneObject::Create("Recorder").Add<LifeCycleRecorder>(events);
    const auto minimizeAndRestore = [] {
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    };
    RunWindow({minimizeAndRestore, [] { std::raise(SIGTERM); }});
    EXPECT_THAT(events, testing::ElementsAre("pause", "resume", "pause", "quit"));
}

TEST_F(WindowTest, TheMouseArrivesInScreenPixelsAndEscapeAsTheBackKey) {
    const auto act = [] {
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                         .button = SDL_BUTTON_LEFT,
                         .state = SDL_PRESSED,
                         .x = 9,
                         .y = 0}});
        Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    };
    const auto check = [] {
        EXPECT_TRUE(Input::WasPointerPressedThisFrame());
        EXPECT_NEAR(Input::PointerPosition().x, 38, 0.1);
        EXPECT_NEAR(Input::PointerPosition().y, 1918, 0.1);
        EXPECT_TRUE(Input::WasBackPressedThisFrame());
        Application::Quit();
    };
    RunWindow({act, check});
}

TEST_F(WindowTest, AStillScreenIsNotDrawnAgainUntilSomethingChanges) {
    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    Image& image = backdrop.Add<Image>();
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    const auto drawnIn = [this, &window](int frames) {
        const std::int64_t before = window.FramesDrawn();
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_TRUE(DueFrame(window));
        }
        return window.FramesDrawn() - before;
    };
    EXPECT_GT(drawnIn(3), 0);
    EXPECT_EQ(drawnIn(10), 0);
    image.SetColor(Color::Black());
    EXPECT_EQ(drawnIn(10), 1);
    window.Close();
}

// A scene that loads while a picture grows, which the window sharpens in the frame after each it draws.
TEST_F(WindowTest, TheFirstFrameOfANewSceneShowsItAsItsStartLeavesIt) {
    class PaintOnStart final : public Component {
    public:
        explicit PaintOnStart(Image& image) : _image(image) {}

    private:
        void OnStart() override { _image->SetColor(Color::Black()); }

        Ref<Image> _image;
    };
    const auto fill = [](Color color) -> Image& {
        SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
        backdrop.Stretch();
        return backdrop.Add<Image>(color);
    };
    Scenes::Register("Growing", [&fill] { Tweens::Scale(fill(Color::White()).Object(), 2, 10); });
    Scenes::Register("Painted", [&fill] {
        Image& image = fill(Color::White());
        image.Object().Add<PaintOnStart>(image);
    });
    Scenes::Load("Growing");
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(Frame(window));
    }
    Scenes::Load("Painted");
    const std::int64_t drawn = window.FramesDrawn();
    RunUntil(window, [&window, drawn] { return window.FramesDrawn() > drawn; });
    EXPECT_EQ(Middle(TheSdlWindow()), Color::Black());
    window.Close();
}

TEST_F(WindowTest, TheWindowStaysHiddenAndUndrawnUntilTheSceneHasSomethingToShow) {
    // After that the window is shown filled, as the next test shows, which a busy machine may reach first.
    constexpr auto LongestHidden = std::chrono::milliseconds(500);
    const auto opened = std::chrono::steady_clock::now();
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; !shown && id < 100; ++id) {
        shown = SDL_GetWindowFromID(id);
    }
    ASSERT_NE(shown, nullptr);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(DueFrame(window));
    }
    EXPECT_EQ(window.FramesDrawn(), 0);
    if (std::chrono::steady_clock::now() - opened < LongestHidden) {
        EXPECT_NE(SDL_GetWindowFlags(shown) & SDL_WINDOW_HIDDEN, 0U);
    }

    Canvas::Create("Canvas").Object().AddChild("Backdrop").Add<Image>();
    EXPECT_TRUE(Frame(window));
    EXPECT_EQ(window.FramesDrawn(), 1);
    EXPECT_EQ(SDL_GetWindowFlags(shown) & SDL_WINDOW_HIDDEN, 0U);
    window.Close();
}

TEST_F(WindowTest, AStartThatDrawsNothingShowsTheFilledWindowSoonAndItsFirstPictureReplacesTheFill) {
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    SDL_Window& shown = TheSdlWindow();
    const auto giveUp = std::chrono::steady_clock::now() + Limit;
    while (IsHidden(shown) && std::chrono::steady_clock::now() < giveUp) {
        ASSERT_TRUE(Frame(window));
    }
    ASSERT_FALSE(IsHidden(shown));
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(DueFrame(window));
    }
    EXPECT_EQ(window.FramesDrawn(), 0);
    EXPECT_EQ(Middle(shown), Fill);

    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>();
    EXPECT_TRUE(Frame(window));
    EXPECT_EQ(window.FramesDrawn(), 1);
    EXPECT_EQ(Middle(shown), Color::White());
    window.Close();
}

TEST_F(WindowTest, AStillWindowSleepsUntilATimerIsDueOrAnotherThreadPostsWork) {
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    // Once the screen is still and nothing is due, only the post can end the sleep; should it fail, the quit
    // ends the test.
    std::atomic<bool> postRan = false;
    std::jthread poster([&postRan] {
        const auto giveUp = std::chrono::steady_clock::now() + Limit;
        while (!MainThread::IsAsleep() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        MainThread::Post([&postRan] { postRan = true; });
        while (!postRan && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        if (!postRan) {
            Push({.type = SDL_QUIT});
        }
    });
    RunUntil(window, [&postRan] { return postRan.load(); });

    // The screen has long been still, so the window sleeps until the timer is due, and the frame that
    // follows counts the whole sleep and tells that it slept: running frames meanwhile, or counting less,
    // would take many frames.
    constexpr float TimerSeconds = 0.5F;
    bool timerRan = false;
    Tweens::After(Scope, TimerSeconds, [&timerRan] { timerRan = true; }).Unscaled();
    int frames = 0;
    double slept = 0;
    const int stalls = Stalls();
    for (; !timerRan && frames < 100; ++frames) {
        ASSERT_TRUE(Frame(window));
        EXPECT_LE(Time::SleptDelta(), Time::UnscaledDelta());
        slept += Time::SleptDelta();
    }
    EXPECT_TRUE(timerRan);
    EXPECT_LE(frames, 3 + Stalls() - stalls);
    EXPECT_GT(slept, TimerSeconds / 2);
    window.Close();
}

TEST_F(WindowTest, AStillWindowCountsATimerFromTheFrameThatSetItAndNotFromTheEndOfThatFrame) {
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    RunUntilStill(window);

    // The frame lasts longer than the timer that it sets, though not as long as the longest that the next
    // frame counts in full: the timer is due as the frame ends, and the window runs it without a sleep.
    constexpr float TimerSeconds = 0.05F;
    constexpr auto FrameLasts = std::chrono::milliseconds(90);
    bool isSet = false;
    bool timerRan = false;
    const auto slowFrame = [&] {
        if (!std::exchange(isSet, true)) {
            Tweens::After(Scope, TimerSeconds, [&timerRan] { timerRan = true; }).Unscaled();
            std::this_thread::sleep_for(FrameLasts);
        }
    };
    FrameLoop::Append(FrameStage::Update, {"Slow", slowFrame});
    ASSERT_TRUE(DueFrame(window));
    ASSERT_TRUE(Frame(window));
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(Time::SleptDelta(), 0);
    window.Close();
}

TEST_F(WindowTest, AQuitOrASignalEndsTheLoopOfASleepingWindowForGood) {
    // Once the screen is still and nothing is due the window sleeps, and a minimised one waits for its
    // restoring: only the end can end either.
    const auto when = [](bool (*holds)(), Action act) {
        return std::jthread([holds, act = std::move(act)] {
            const auto giveUp = std::chrono::steady_clock::now() + Limit;
            while (!holds() && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::yield();
            }
            act();
        });
    };
    const struct {
        const char* name;
        std::function<std::jthread()> end;
    } cases[] = {
        {"a quit in a frame",
         [this] {
             Tweens::After(Scope, 1.2F, Application::Quit).Unscaled();
             return std::jthread();
         }},
        {"a quit from another thread", [&] { return when(MainThread::IsAsleep, Application::Quit); }},
        {"SIGTERM", [&] { return when(MainThread::IsAsleep, [] { std::raise(SIGTERM); }); }},
        {"a quit from another thread while minimised",
         [&] {
             PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
             return when(Application::IsPaused, Application::Quit);
         }},
    };
    for (const auto& [name, end] : cases) {
        SCOPED_TRACE(name);
        Relaunch();
        Window window("Test", {270, 480}, Fill);
        window.Attach(*TheEngine);
        const std::jthread ender = end();
        RunToTheEnd(window);
        // A caller that goes on is told again at once: nothing would end a wait for the next frame.
        EXPECT_FALSE(Frame(window));
        window.Close();
    }
}

TEST_F(WindowTest, ATimerThatChangesAStillPictureWakesTheWindowForOneFrameThatDrawsIt) {
    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    Image& image = backdrop.Add<Image>();
    int frames = 0;
    FrameLoop::Append(FrameStage::Update, {"Count", [&frames] { ++frames; }});
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);

    RunUntilStill(window);

    // Each timer changes the picture, and the frame that it wakes draws that; the next sleep waits for the
    // next timer, with no frame between them to see whether the picture goes on changing. The last sets the
    // end: each timer counts from the frame that it woke, which a busy machine wakes late.
    constexpr int Changes = 5;
    constexpr float Between = 0.2F;
    int changes = 0;
    bool isOver = false;
    std::function<void()> change = [&] {
        image.SetColor(changes % 2 == 0 ? Color::Black() : Color::White());
        Tweens::After(
            Scope, Between, ++changes < Changes ? change : [&isOver] { isOver = true; })
            .Unscaled();
    };
    Tweens::After(Scope, Between, change).Unscaled();
    frames = 0;
    const int stalls = Stalls();
    const std::int64_t drawn = window.FramesDrawn();
    RunUntil(window, [&isOver] { return isOver; });
    EXPECT_EQ(changes, Changes);
    EXPECT_EQ(window.FramesDrawn() - drawn, Changes);
    // One frame for each timer, and one more for the end of the wait.
    EXPECT_LE(frames, Changes + 2 + Stalls() - stalls);
    window.Close();
}

TEST_F(WindowTest, InputThatChangesNothingCostsTheFramesThatHandleItAndTheWindowSleepsAgain) {
    SceneObject& backdrop = Canvas::Create("Canvas").Object().AddChild("Backdrop");
    backdrop.Stretch();
    backdrop.Add<Image>();
    int frames = 0;
    FrameLoop::Append(FrameStage::Update, {"Count", [&frames] { ++frames; }});
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    RunUntilStill(window);

    const SDL_Event click = {
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}};
    const SDL_Event release = {
        .button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 9, .y = 9}};
    const struct {
        const char* name;
        std::vector<SDL_Event> events;
    } cases[] = {
        {"the back key", {{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}}},
        {"a move", {{.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 30}}}},
        {"a click", {click, release}},
    };
    for (const auto& [name, events] : cases) {
        SCOPED_TRACE(name);
        for (const SDL_Event& event : events) {
            Push(event);
        }
        // The wait ends with a timer, and the frames that run until then are those that handle the events,
        // one for each and one to end the sleep: a window that kept frames coming after input runs some 30.
        frames = 0;
        const int stalls = Stalls();
        bool isOver = false;
        Tweens::After(Scope, 0.5F, [&isOver] { isOver = true; }).Unscaled();
        RunUntil(window, [&isOver] { return isOver; });
        EXPECT_LE(frames, static_cast<int>(events.size()) + 2 + Stalls() - stalls);
    }
    window.Close();
}

TEST_F(WindowTest, AnEventThatComesWhileTheWindowSleepsIsHandledInTheFrameThatFollows) {
    Window window("Test", {270, 480}, Fill);
    window.Attach(*TheEngine);
    EXPECT_TRUE(Frame(window));
    // The window sleeps as this does, and the key comes meanwhile.
    SDL_WaitEventTimeout(nullptr, 1);
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_TRUE(Frame(window));
    EXPECT_TRUE(Input::WasBackPressedThisFrame());
    window.Close();
}

TEST_F(WindowTest, TheSoundDeviceOpensOnlyToPlayAndItsAbsenceIsNoError) {
    const auto playWith = [](const char* driver, bool opens) {
        return [=] {
            setenv("SDL_AUDIODRIVER", driver, 1);
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
            Audio::Play("sounds/click.wav");
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, opens);
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        };
    };
    RunWindow({playWith("dummy", true), playWith("absent", false), Application::Quit});
}

}  // namespace
}  // namespace zezavedi::test
