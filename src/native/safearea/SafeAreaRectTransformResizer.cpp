/*
 * Fits rectangles to the safe area when their components are created and again when the area
 * changes. The resizers share one record of the last seen screen state, and only the first in its
 * list compares it with the screen, on behalf of the others. That one also raises the event for a
 * new resolution or orientation.
 */
#include "native/safearea/SafeAreaRectTransformResizer.h"

#include "engine/base/PerLaunch.h"
#include "engine/runtime/Screen.h"
#include "native/device/Native.h"

namespace zezavedi {
namespace {

// Kept apart from the watch, so that subscribing early does not fix the watch's starting values
// before a resizer exists.
struct ScreenChange {
    Event<> Changed;
};

/// Made with the first resizer, so it starts from the screen as it is then.
struct ScreenWatch {
    std::vector<Ref<SafeAreaRectTransformResizer>> Resizers;
    ScreenOrientation LastOrientation = Screen::Info().Orientation;
    Vec2 LastResolution = Screen::Size();
    Rect LastSafeArea = Screen::SafeArea();
};

template <class Value>
bool Changes(Value& last, const Value& now) {
    return std::exchange(last, now) != now;
}

}  // namespace

Event<>& SafeAreaRectTransformResizer::OnResolutionOrOrientationChanged() {
    return PerLaunch<ScreenChange>().Changed;
}

void SafeAreaRectTransformResizer::OnCreate() {
    PerLaunch<ScreenWatch>().Resizers.emplace_back(this);
    if (!_safeAreaTransform) {
        _safeAreaTransform = Object().FindChild("SafeArea");
    }
    ApplySafeArea();
}

void SafeAreaRectTransformResizer::ApplySafeArea() const {
    if (_safeAreaTransform) {
        const Rect safe = Screen::SafeArea();
        _safeAreaTransform->SetAnchors(safe.Min() / Screen::Size(), safe.Max() / Screen::Size());
    }
}

void SafeAreaRectTransformResizer::Update() {
    auto& watch = PerLaunch<ScreenWatch>();
    // Drops resizers that are gone, so the next in line takes over the watching. The running one
    // was added in OnCreate, so the list is not empty when front() is read.
    std::erase(watch.Resizers, Ref<SafeAreaRectTransformResizer>());
    if (watch.Resizers.front() != this) {
        return;
    }
    if ((Native::IsAndroid() || Native::IsIos()) &&
        Changes(watch.LastOrientation, Screen::Info().Orientation)) {
        // A turn usually swaps the resolution as well. Taking over the new size here keeps the
        // last check from raising the event a second time for the same turn.
        watch.LastResolution = Screen::Size();
        OnResolutionOrOrientationChanged().Raise();
    }
    if (Changes(watch.LastSafeArea, Screen::SafeArea())) {
        for (const auto& resizer : watch.Resizers) {
            // A handler of the event raised above may have ended a resizer since the list was
            // pruned.
            if (resizer) {
                resizer->ApplySafeArea();
            }
        }
    }
    if (Changes(watch.LastResolution, Screen::Size())) {
        OnResolutionOrOrientationChanged().Raise();
    }
}

}  // namespace zezavedi
