/*
 * Answers questions about the notches from a single provider that is kept for the launch. The four
 * edge functions are the base, and the yes-or-no checks, the world-unit conversions and the debug
 * text are built on them. Sizes are not cached here: each call asks the provider again, so the
 * results follow a turn of the screen.
 */
#include "native/safearea/DeviceNotchUtility.h"

#include <fmt/format.h>

#include "core/util/scene/ScreenExtensions.h"
#include "core/util/text/Numbers.h"
#include "engine/base/PerLaunch.h"
#include "engine/runtime/Screen.h"
#include "native/safearea/NotchProviders.h"

namespace zezavedi::DeviceNotchUtility {
namespace {

// The choice between file and live screen is made once, when this is first needed. Adding or
// editing the file afterwards has no effect until the next launch.
struct NotchProvider {
    std::unique_ptr<INotchProvider> Instance = NotchProviderFactory::CreateNotchProvider();
};

Insets Notches() {
    return PerLaunch<NotchProvider>().Instance->Notches();
}

// The cast drops the fraction, so 44.9 pixels count as 44. The screen's height is the reference
// for the left and right widths too.
float InWorldUnits(const Camera& camera, float pixels) {
    return CameraExtensions::TranslatePixelsToWorldUnits(camera, static_cast<int>(pixels), Screen::Height());
}

}  // namespace

float TopNotchHeight() {
    return Notches().Top;
}

float BottomNotchHeight() {
    return Notches().Bottom;
}

float LeftNotchWidth() {
    return Notches().Left;
}

float RightNotchWidth() {
    return Notches().Right;
}

bool HasTopNotch() {
    // There is no threshold: a single pixel outside the safe area already counts as a notch.
    return TopNotchHeight() > 0;
}

bool HasBottomNotch() {
    return BottomNotchHeight() > 0;
}

bool HasLeftNotch() {
    return LeftNotchWidth() > 0;
}

bool HasRightNotch() {
    return RightNotchWidth() > 0;
}

bool HasNotch() {
    // One side is enough, so this can be true while top and bottom are both 0, as with a cut-out
    // at the side in landscape.
    return HasTopNotch() || HasBottomNotch() || HasLeftNotch() || HasRightNotch();
}

float TopNotchHeightInWorldUnits(const Camera& camera) {
    return InWorldUnits(camera, TopNotchHeight());
}

float BottomNotchHeightInWorldUnits(const Camera& camera) {
    return InWorldUnits(camera, BottomNotchHeight());
}

float LeftNotchWidthInWorldUnits(const Camera& camera) {
    return InWorldUnits(camera, LeftNotchWidth());
}

float RightNotchWidthInWorldUnits(const Camera& camera) {
    return InWorldUnits(camera, RightNotchWidth());
}

// The last two lines read the screen directly, not the provider. When the sizes come from a file,
// they can therefore disagree with the notches listed above them, which shows which source is in
// use.
std::string DebugString() {
    const Rect safe = Screen::SafeArea();
    return "Notch Data\n" + fmt::format("Has Notch: {0}\n", BoolText(HasNotch())) +
           fmt::format("Top: {0}, height: {1}\n", BoolText(HasTopNotch()), TopNotchHeight()) +
           fmt::format("Bottom: {0}, height: {1}\n", BoolText(HasBottomNotch()), BottomNotchHeight()) +
           fmt::format("Left: {0}, width: {1}\n", BoolText(HasLeftNotch()), LeftNotchWidth()) +
           fmt::format("Right: {0}, width: {1}\n", BoolText(HasRightNotch()), RightNotchWidth()) +
           fmt::format("Screen Size: {0} x {1}\n", Screen::Width(), Screen::Height()) +
           fmt::format("Screen.safeArea: {} x {} at ({}, {})\n", safe.Width, safe.Height, safe.X, safe.Y);
}

}  // namespace zezavedi::DeviceNotchUtility
