/*
 * Turns the wishes gathered in an Applier into calls on the Android window. Apply compares them
 * with state kept for the launch and, if something changed, takes one of two ways by API level.
 * Both ways post their work to the UI thread. The posted tasks hold a reference to that state and
 * read it when they run, so its fields are atomic and a late task applies the newest values.
 */
#include "native/statusbar/StatusBarAndroid.h"

#include <atomic>
#include <utility>

#include "engine/base/PerLaunch.h"
#include "native/device/NativeAndroid.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::StatusBarAndroid {
namespace {

constexpr int SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
constexpr int SYSTEM_UI_FLAG_FULLSCREEN = 4;
constexpr int SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
constexpr int SYSTEM_UI_FLAG_LIGHT_STATUS_BAR = 8192;
constexpr int FLAG_FORCE_NOT_FULLSCREEN = 2048;
constexpr int WINDOW_FLAG_FULLSCREEN = 1024;
constexpr int WINDOW_FLAG_LAYOUT_IN_SCREEN = 256;
constexpr int WINDOW_FLAG_TRANSLUCENT_STATUS = 67108864;
constexpr int WINDOW_INSETS_STATUS_BAR = 1;
constexpr int WINDOW_INSETS_NAVIGATION_BAR = 2;
constexpr int INSETS_CONTROLLER_API_VERSION = 30;

// As the mask of setFlags this covers every bit, so window flags that are not in the new value are
// cleared.
constexpr int AllFlags = -1;
constexpr int TransparentColor = 0;

/// Read on the UI thread too.
struct AppliedState {
    std::atomic<bool> Visible = false;
    std::atomic<bool> TextColorBlack = false;
    std::atomic<int> UiVisibility = 0;
    std::atomic<int> WindowFlags = 0;
};

sdk::JavaObject HostWindow() {
    return sdk::HostActivity().Call<sdk::JavaObject>("getWindow");
}

sdk::JavaObject DecorView() {
    return HostWindow().Call<sdk::JavaObject>("getDecorView");
}

void ApplyWithFlags(AppliedState& state) {
    // Gives 4102 with light text and 12294 with black text. The value is the same for a shown and
    // a hidden bar; the window flags below make that difference.
    const int visibility = SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_FULLSCREEN |
                           SYSTEM_UI_FLAG_HIDE_NAVIGATION |
                           (state.TextColorBlack ? SYSTEM_UI_FLAG_LIGHT_STATUS_BAR : 0);
    // The new value is stored before the task is posted, so a second call with the same value
    // posts nothing.
    if (state.UiVisibility.exchange(visibility) != visibility) {
        sdk::RunOnUiThread([&state] {
            const sdk::JavaObject view = DecorView();
            // Takes the listener off first, so that the change on the next line is not reported to
            // it.
            view.Call("setOnSystemUiVisibilityChangeListener", nullptr);
            view.Call("setSystemUiVisibility", state.UiVisibility.load());
            // Keeps what the system really holds. If that differs from the request, the next call
            // that gets here sees a difference and sets the flags again.
            state.UiVisibility = view.Call<int>("getSystemUiVisibility");
        });
    }

    // 67111168 for a visible bar, 1280 for a hidden one.
    const int flags =
        WINDOW_FLAG_LAYOUT_IN_SCREEN |
        (state.Visible ? WINDOW_FLAG_TRANSLUCENT_STATUS | FLAG_FORCE_NOT_FULLSCREEN : WINDOW_FLAG_FULLSCREEN);
    if (state.WindowFlags.exchange(flags) != flags) {
        sdk::RunOnUiThread([&state] {
            HostWindow().Call("setFlags", state.WindowFlags.load(), AllFlags);
            state.WindowFlags = NativeAndroid::GetWindowFlags();
        });
    }
}

void ApplyWithInsets(AppliedState& state) {
    sdk::RunOnUiThread([&state] {
        const bool visible = state.Visible;
        const sdk::JavaObject window = HostWindow();
        // Clears the older kind of flags, so that the insets controller alone decides what is
        // hidden.
        DecorView().Call("setSystemUiVisibility", 0);
        if (visible) {
            window.Call("setDecorFitsSystemWindows", false);
            window.Call("setStatusBarColor", TransparentColor);
        }
        window.Call<sdk::JavaObject>("getInsetsController")
            .Call(visible ? "show" : "hide", WINDOW_INSETS_STATUS_BAR);
        // The navigation bar is hidden in both cases, whether the status bar shows or not.
        HostWindow().Call<sdk::JavaObject>("getInsetsController").Call("hide", WINDOW_INSETS_NAVIGATION_BAR);
    });
}

// Stores the wish and tells whether it changed anything. No wish leaves the applied value alone.
// Hiding the bar at the start gives false, since it already counts as hidden.
bool Grant(const std::optional<bool>& wish, std::atomic<bool>& applied) {
    return wish && applied.exchange(*wish) != *wish;
}

}  // namespace

Applier& Applier::SetStatusBarVisibility(bool visible) {
    _isStatusBarVisible = visible;
    return *this;
}

Applier& Applier::SetStatusBarTextColorBlack(bool black) {
    _isStatusBarTextColorBlack = black;
    return *this;
}

void Applier::Apply() const {
    auto& state = PerLaunch<AppliedState>();
    // Both wishes are stored before the test below. Joining the calls with || would skip the
    // second whenever the first gave true.
    const bool visibilityChanged = Grant(_isStatusBarVisible, state.Visible);
    const bool colorChanged = Grant(_isStatusBarTextColorBlack, state.TextColorBlack);
    if (!visibilityChanged && !colorChanged) {
        return;
    }
    if (sdk::JavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT") >=
        INSETS_CONTROLLER_API_VERSION) {
        ApplyWithInsets(state);
    } else {
        ApplyWithFlags(state);
    }
}

int LastSetUiVisibilityValue() {
    return PerLaunch<AppliedState>().UiVisibility;
}

int LastWindowSetFlags() {
    return PerLaunch<AppliedState>().WindowFlags;
}

}  // namespace zezavedi::StatusBarAndroid
