#include "engine/backend/Window.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/async/MainThread.h"
#include "engine/backend/DesktopInput.h"
#include "engine/backend/Fonts.h"
#include "engine/backend/PictureCodecs.h"
#include "engine/backend/Presenter.h"
#include "engine/backend/SdlLibraries.h"
#include "engine/backend/Speaker.h"
#include "engine/graphics/rendering/SvgDocument.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Engine.h"

namespace zezavedi {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr const char* WindowClass = "zezavedi";
/// Leaves room for the title bar.
constexpr float DesktopShare = 0.9F;
constexpr float SmallestHeight = 320;
constexpr int IconPixels = 128;
constexpr int DefaultFramesPerSecond = 60;
/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr std::chrono::milliseconds LongestFrame{100};
/// The screen counts as still once the last frame drew nothing and this has passed since the start, while
/// the fonts and the first pictures come: a picture that changes in every frame keeps the frames coming. An
/// event starts nothing that is not due, since whatever it sets moving makes a frame due, and a pointer held
/// down keeps them due while it is, so an event that changes nothing costs one frame. A frame that a sleep
/// ended, and that drew, drew what woke it, a timer or another thread's work: the screen was still before it,
/// and whatever it set moving makes a frame due, so it needs no frame after it to tell.
constexpr std::chrono::seconds StillAfter{1};
/// What is due later than this counts as never due: only an event or another thread's work ends the sleep.
constexpr std::chrono::hours LongestSleep{24};
/// SDL turns SIGTERM and SIGINT into a quit only when it looks for events, and a signal that comes as it has
/// looked and is about to wait is seen only when the wait ends. The window waits in spans of this at most, so
/// that such a signal ends a sleep, or a minimised window's wait, this late at worst; a span that ends with
/// nothing come runs no frame.
constexpr std::chrono::milliseconds LongestWait{1000};
/// Until the first picture is shown there is nothing to space, and the sooner it comes the better. A start
/// that shows nothing for longer than this is spaced again, so as not to keep a core busy.
constexpr std::chrono::milliseconds UnspacedStart{500};
/// A start that has drawn nothing by then shows the window all the same, filled, so that the player sees that
/// the game has come and can close it.
constexpr std::chrono::milliseconds LongestHidden{500};

bool HasVariable(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr && *value != '\0';
}

/// The connection to the desktop. While it lasts, SIGTERM and SIGINT arrive as requests to quit.
class Desktop {
public:
    Desktop() {
        if (!HasVariable("DISPLAY") && !HasVariable("WAYLAND_DISPLAY") && !HasVariable("SDL_VIDEODRIVER")) {
            throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        // Left to itself, SDL would fall back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, HasVariable("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", WindowClass, 1);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WindowClass, 1);
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
        }
        KeepPixelFormats();
        _openedAt = RealClock::now();
    }

    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { SDL_Quit(); }

    RealClock::time_point OpenedAt() const { return _openedAt; }

private:
    RealClock::time_point _openedAt;
};

/// The first picture needs the font library, which takes milliseconds to load, so it loads while the window
/// opens and the engine starts. Not before the display is open: opening it forks, and would wait until the
/// loader is done. A library that is missing is reported at its first use.
void LoadFontLibrary() {
    try {
        Typesetter();
    } catch (const std::runtime_error&) {
    }
}

glm::ivec2 SizeThatFitsDesktop(Vec2 screenSize) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return screenSize / 2.0F;
    }
    const Vec2 fit = Vec2(usable.w, usable.h) * DesktopShare / screenSize;
    return glm::round(screenSize * std::min({fit.x, fit.y, 1.0F}));
}

/// It stays hidden until there is something to show, or until `LongestHidden` has passed.
SDL_Window* OpenWindow(const std::string& title, Vec2 screenSize) {
    const glm::ivec2 size = SizeThatFitsDesktop(screenSize);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    const glm::ivec2 smallest = screenSize * SmallestHeight / screenSize.y;
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    return window;
}

void SetIcon(SDL_Window& window) {
    const auto svg = SvgDocument::Parse(Resources::LoadText("pictures/icon.svg").value_or(""));
    if (const auto icon =
            svg ? PictureCodecs::DecodeSvg(svg->StretchedTo(glm::ivec2(IconPixels))) : std::nullopt) {
        SDL_SetWindowIcon(&window, SurfaceOver(icon->Bytes().data(), icon->Width(), icon->Height()).get());
    }
}

/// When the engine next has work, on the real clock; `time_point::max()` for never. The engine counts what is
/// due from the time of its last frame, `frameTime`, which a slow frame leaves well behind the present.
RealClock::time_point EngineDue(RealClock::time_point frameTime) {
    const std::chrono::duration<double> seconds(Engine::SecondsUntilDue());
    return seconds < LongestSleep ? frameTime + std::chrono::ceil<RealClock::duration>(seconds)
                                  : RealClock::time_point::max();
}

/// SDL counts in whole milliseconds from a tick that may be nearly one old. Rounded up, and a tick more, so
/// that it does not wake before what wakes it is due.
int TimeoutMilliseconds(RealClock::time_point wakeAt, RealClock::time_point now) {
    constexpr std::chrono::milliseconds Tick{1};
    const auto wait =
        wakeAt - now < LongestWait ? std::chrono::ceil<std::chrono::milliseconds>(wakeAt - now) : LongestWait;
    return static_cast<int>((wait + Tick).count());
}

/// Spaces frames evenly, at the target frame rate. Once the screen is still it sleeps until a frame is due,
/// and any event, or work that another thread posts, ends that sleep at once.
class FramePacer {
public:
    void NoteDrawn() { _hasDrawn = true; }

    void WaitForNextFrame(bool hasShownAnything, RealClock::time_point wakeAt) {
        const auto now = RealClock::now();
        if (!hasShownAnything && now - _start < UnspacedStart) {
            return;
        }
        const RealClock::duration frame = RealClock::duration(std::chrono::seconds(1)) / FrameRate();
        const bool hasDrawn = std::exchange(_hasDrawn, false);
        const bool hasWoken = std::exchange(_hasWoken, false);
        if ((!hasDrawn || hasWoken) && now - _start > StillAfter && wakeAt - now > frame) {
            SleepUntil(wakeAt);
        }
        _due = std::max(_due + frame, RealClock::now());
        std::this_thread::sleep_until(_due);
    }

    /// The seconds since the last call, and how many of them were slept. A sleep counts in full, since
    /// whatever was due has waited for it.
    std::pair<double, double> TakeElapsed() {
        const auto now = RealClock::now();
        const RealClock::duration elapsed = now - std::exchange(_lastFrame, now);
        const RealClock::duration slept = std::min(elapsed, std::exchange(_slept, {}));
        return {InSeconds(std::min(elapsed, LongestFrame + slept)), InSeconds(slept)};
    }

    /// The moment that the last frame's time stands for.
    RealClock::time_point LastFrame() const { return _lastFrame; }

private:
    static double InSeconds(RealClock::duration span) { return std::chrono::duration<double>(span).count(); }

    static int FrameRate() {
        return Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : DefaultFramesPerSecond;
    }

    void SleepUntil(RealClock::time_point wakeAt) {
        if (!MainThread::BeginSleep()) {
            return;
        }
        // SDL times the wait on the clock that corrections of the system's time leave alone, and ours runs
        // slower than that while one is made: a wait that ends early by ours, with nothing come, goes on.
        const auto start = RealClock::now();
        for (auto now = start;
             now < wakeAt && SDL_WaitEventTimeout(nullptr, TimeoutMilliseconds(wakeAt, now)) == 0;
             now = RealClock::now()) {
        }
        MainThread::EndSleep();
        _slept += RealClock::now() - start;
        _hasWoken = true;
    }

    /// The first frame is due at once.
    RealClock::time_point _due;
    const RealClock::time_point _start = RealClock::now();
    RealClock::time_point _lastFrame = _start;
    RealClock::duration _slept{};
    bool _hasDrawn = false;
    /// The frame that is about to run, or has just run, follows a sleep.
    bool _hasWoken = false;
};

}  // namespace

class Window::Implementation {
public:
    Implementation(const std::string& title, Vec2 screenSize, Color fill)
        : _window(OpenWindow(title, screenSize)),
          _presenter(*_window, fill),
          _shownBy(_desktop.OpenedAt() + LongestHidden),
          _wakeUp(SDL_RegisterEvents(1)) {}

    void Attach(Engine& engine) {
        _presenter.WaitUntilReady();
        _engine = &engine;
        MainThread::SetWakeUp([type = _wakeUp] {
            SDL_Event wakeUp{.type = type};
            SDL_PushEvent(&wakeUp);
        });
        DesktopInput::ConnectClipboard();
        Audio::SetOutput(&_speaker);
        Screen::Invalidate();
    }

    bool RunFrame() {
        // A caller that goes on after the end must not wait for a frame that nothing will make due.
        if (_hasEnded) {
            return false;
        }
        // The icon takes longer to draw than the first frame, so it is made while waiting for the second.
        if (_presenter.IsShown() && !std::exchange(_hasIcon, true)) {
            SetIcon(*_window);
        }
        _pacer.WaitForNextFrame(_presenter.IsShown(), NextDue());
        if (!HandleEvents()) {
            _hasEnded = true;
            return false;
        }
        const auto [seconds, slept] = _pacer.TakeElapsed();
        _engine->RunFrame(seconds, slept);
        if (_presenter.PresentIfChanged()) {
            ++_framesDrawn;
            _pacer.NoteDrawn();
        } else if (!_presenter.IsShown() && RealClock::now() >= _shownBy) {
            _presenter.ShowFill();
        }
        _speaker.CloseIfSilent();
        return true;
    }

    void Close() {
        MainThread::SetWakeUp(nullptr);
        _engine->Close();
        Audio::SetOutput(nullptr);
        _speaker.Close();
    }

    std::int64_t FramesDrawn() const { return _framesDrawn; }

private:
    RealClock::time_point NextDue() const {
        // A picture drawn in haste is finished in the next frame.
        const RealClock::time_point now = RealClock::now();
        const RealClock::time_point engine =
            _presenter.NeedsAnotherFrame() ? now : EngineDue(_pacer.LastFrame());
        const RealClock::time_point shown = _presenter.IsShown() ? engine : std::min(engine, _shownBy);
        const std::optional<RealClock::time_point> silence = _speaker.ClosesAt();
        return silence ? std::min(shown, *silence) : shown;
    }

    /// Does not return while the window is minimised. False when the program is to end.
    bool HandleEvents() {
        // Not `SDL_PollEvent`: a sleep in `SDL_WaitEventTimeout` leaves the mark of a poll's end ahead of
        // what comes meanwhile, so a poll would leave those events for the next frame, and the next sleep
        // would end at once.
        SDL_PumpEvents();
        SDL_Event event;
        while (!Application::IsQuitRequested()) {
            const int got = _isMinimized
                                ? SDL_WaitEventTimeout(&event, static_cast<int>(LongestWait.count()))
                                : SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
            if (got <= 0 && _isMinimized) {
                continue;
            }
            if (got <= 0) {
                return true;
            }
            if (event.type == SDL_QUIT) {
                return false;
            }
            if (event.type == _wakeUp) {
                continue;
            }
            Handle(event);
        }
        return false;
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT) {
            HandleWindowChange(event.window.event);
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            _presenter.ForgetBitmaps();
            Screen::Invalidate();
        }
        if (!_isMinimized) {
            DesktopInput::Forward(event, _presenter);
        }
    }

    void HandleWindowChange(int change) {
        switch (change) {
            case SDL_WINDOWEVENT_MINIMIZED:
                _isMinimized = true;
                _engine->EnterBackground();
                _speaker.Close();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (std::exchange(_isMinimized, false)) {
                    _engine->EnterForeground();
                }
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: _presenter.ForgetFrame(); break;
            default: break;
        }
    }

    Desktop _desktop;
    std::jthread _libraryLoader{LoadFontLibrary};
    SdlPointer<SDL_Window, SDL_DestroyWindow> _window;
    Presenter _presenter;
    const RealClock::time_point _shownBy;
    Speaker _speaker;
    FramePacer _pacer;
    /// Only ends a sleep.
    const Uint32 _wakeUp;
    Engine* _engine = nullptr;
    std::int64_t _framesDrawn = 0;
    bool _hasIcon = false;
    bool _isMinimized = false;
    bool _hasEnded = false;
};

Window::Window(const std::string& title, Vec2 screenSize, Color fill) {
    Fonts::RequireInstalled();
    _implementation = std::make_unique<Implementation>(title, screenSize, fill);
}

Window::~Window() = default;

void Window::Run(Engine& engine) {
    Attach(engine);
    while (RunFrame()) {
    }
    Close();
}

void Window::Attach(Engine& engine) {
    _implementation->Attach(engine);
}

bool Window::RunFrame() {
    return _implementation->RunFrame();
}

void Window::Close() {
    _implementation->Close();
}

std::int64_t Window::FramesDrawn() const {
    return _implementation->FramesDrawn();
}

}  // namespace zezavedi
