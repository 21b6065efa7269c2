/*
 * Gives the game a Java window and draws the notch and status bar as overlays. The window's
 * methods only change atomic state and post a redraw to the main thread, where Redraw builds the
 * bar anew from whatever the state is by then. A turn of the display redraws both notches and bar.
 * The status bar starts hidden, and its clock keeps itself up to date for as long as it is shown.
 */
#include "device/system/SystemBars.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "device/Phone.h"
#include "device/screen/Overlay.h"
#include "device/system/AndroidSystem.h"
#include "device/system/Display.h"
#include "engine/async/MainThread.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Label.h"
#include "engine/tween/Tween.h"

namespace zezavedi::device {
namespace {

// Single bits, but of different masks: the first is tested in the system UI visibility, the second
// in the window flags.
constexpr int LightStatusBarFlag = 8192;
constexpr int ForceNotFullscreenFlag = 2048;
constexpr int StatusBarInset = 1;

// In dp.
constexpr float LowestStatusBar = 24;
constexpr float SideMargin = 22;
constexpr float NotchRadius = 16;
constexpr float NotchClearance = 8;

void AddShape(SceneObject& parent, const Shape& shape, Color color, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.AddChild("Shape");
    object.Place(anchor, position, size);
    object.Add<Image>(shape, color).SetTouchable(false);
}

SceneObject& DrawNotch(const Rect& cutout) {
    SceneObject& overlay = NewOverlay("Notch", OverlayLayer::SystemBars);
    // Two of its corners hang over the screen's edge.
    const bool atTop = cutout.Y > 0;
    // A cutout 30 dp high gives a shape of 38 dp. 16 of them lie beyond the edge and hide the
    // outer rounded corners, which leaves 22 in sight, 8 less than the cutout.
    const Vec2 size(PixelsToDp(cutout.Width), PixelsToDp(cutout.Height) + NotchRadius - NotchClearance);
    AddShape(overlay, {.Radius = NotchRadius}, Color::Black(), atTop ? Anchor::Top : Anchor::Bottom,
             {0, atTop ? NotchRadius : -NotchRadius}, size);
    return overlay;
}

void DrawSignalAndBattery(SceneObject& bar, Color ink) {
    constexpr int SignalBars = 4;
    constexpr Vec2 Battery(20, 10);
    AddShape(bar, {.Radius = 3}, ink, Anchor::Right, {-SideMargin, 0}, Battery);
    for (int step = 0; step < SignalBars; ++step) {
        const auto shorter = static_cast<float>(step);
        // Bars run from right to left, 4.5 dp apart. Each is 2 dp shorter than the last and its
        // centre 1 dp lower, so all of them stand on the battery's bottom line: the first is 10
        // high at 0, the fourth 4 high at -3, and both end at -5.
        AddShape(bar, {.Radius = 1}, ink, Anchor::Right,
                 {-SideMargin - Battery.x - 8 - 4.5F * shorter, -shorter}, {3, Battery.y - 2 * shorter});
    }
}

}  // namespace

SystemBars::SystemBars(Phone& phone) {
    DefineWindow(phone);
    RedrawNotches();
    // Display configures Screen before it raises Turned, so the cutouts and edges read here are
    // already the turned ones.
    phone.Get<Display>().Turned.Add(*this, [this] {
        RedrawNotches();
        Redraw();
    });
}

void SystemBars::DefineWindow(Phone& phone) {
    const sdk::JavaObject decorView =
        phone.DefineClass("android.view.View")
            .Method("setOnSystemUiVisibilityChangeListener", [](const sdk::JavaObject& /*listener*/) {})
            .Method("getSystemUiVisibility", [this] { return _uiVisibility.load(); })
            .Method("setSystemUiVisibility",
                    [this](int visibility) {
                        _uiVisibility = visibility;
                        RedrawSoon();
                    })
            .NewInstance();

    // Makes the body of both show and hide. The argument is a set of bits, so 3 includes the
    // status bar, while 2 leaves it as it was.
    const auto showsInsets = [this](bool shown) {
        return [this, shown](int insets) {
            if (insets & StatusBarInset) {
                SetStatusBarShown(shown);
            }
        };
    };
    const sdk::JavaObject insetsController = phone.DefineClass("android.view.WindowInsetsController")
                                                 .Method("show", showsInsets(true))
                                                 .Method("hide", showsInsets(false))
                                                 .NewInstance();

    const sdk::JavaObject window =
        phone.DefineClass("android.view.Window")
            .Method("getDecorView", [decorView] { return decorView; })
            .Method("getInsetsController", [insetsController] { return insetsController; })
            .Method("setDecorFitsSystemWindows", [](bool /*fits*/) {})
            .Method("setStatusBarColor", [](int /*color*/) {})
            .Method("setFlags",
                    [this](int flags, int mask) {
                        // Only bits in the mask change. With 2048 set, flags 1024 and mask 3072
                        // give 1024, which hides the bar.
                        _windowFlags = (_windowFlags & ~mask) | (flags & mask);
                        // Follows the merged flags, not just the bits of this call, so it also
                        // replaces what show or hide last chose.
                        SetStatusBarShown((_windowFlags & ForceNotFullscreenFlag) != 0);
                    })
            .NewInstance();
    phone.DefineClass(ActivityClassName).Method("getWindow", [window] { return window; });
}

void SystemBars::SetStatusBarShown(bool shown) {
    _statusBarShown = shown;
    RedrawSoon();
}

// Carries no state along: Redraw reads the atomics when it runs, so after several quick changes
// each posted redraw draws the newest state.
void SystemBars::RedrawSoon() {
    MainThread::Post(*this, [this] { Redraw(); });
}

void SystemBars::RedrawNotches() {
    // The list is emptied before the old notches go, ready for the new ones. A screen without
    // cutouts leaves it empty.
    for (const Ref<SceneObject>& notch : std::exchange(_notches, {})) {
        if (notch) {
            notch->Destroy();
        }
    }
    for (const Rect& cutout : Screen::Cutouts()) {
        _notches.emplace_back(DrawNotch(cutout));
    }
}

void SystemBars::Redraw() {
    // The old bar goes before the check below, so hiding is simply a redraw that stops early.
    if (_statusBar) {
        _statusBar->Destroy();
    }
    if (!_statusBarShown) {
        return;
    }
    _statusBar = NewOverlay("StatusBar", OverlayLayer::SystemBars);
    SceneObject& bar = _statusBar->AddChild("Bar");
    // As tall as the unsafe top edge, so that it covers the notch's strip: 40 dp there gives 40,
    // none gives the lowest, 24.
    const float height = std::max(LowestStatusBar, PixelsToDp(Screen::Info().UnsafeEdges.Top));
    bar.Place(Anchor::Top, {}, {_statusBar->Size().x, height});

    const Color ink = _uiVisibility & LightStatusBarFlag ? Color::Black() : Color::White();
    DrawSignalAndBattery(bar, ink);
    SceneObject& clock = bar.AddChild("Clock");
    clock.Stretch({.Left = SideMargin});
    auto& label =
        clock.Add<Label>("", TextStyle{.FontSize = 14, .Bold = true, .Alignment = Anchor::Left}, ink);
    label.SetTouchable(false);
    ShowTime(label);
}

// Writes the time, then arranges its own next call. Every Redraw makes a new label and starts a
// new chain for it.
void SystemBars::ShowTime(Label& clock) {
    using namespace std::chrono;
    const auto local = floor<seconds>(Clock::Now() + Clock::UtcOffset(Clock::Now()));
    // Taking away the start of the local day leaves the time of day, from 0:00:00 to 23:59:59.
    const hh_mm_ss time(local - floor<days>(local));
    clock.SetText(fmt::format("{}:{:02}", time.hours().count(), time.minutes().count()));
    // At 14:07:42 this is 18 seconds, and on the full minute 60, so the wait is never zero.
    const duration<float> untilNextMinute = 1min - time.seconds();
    // The wait is in real seconds, so it must not follow the game's time scale.
    Tweens::Shielded(
        Tweens::After(clock, untilNextMinute.count(), [this, &clock] { ShowTime(clock); }).Unscaled());
}

}  // namespace zezavedi::device
