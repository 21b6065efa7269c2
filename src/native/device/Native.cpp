/*
 * Puts one platform-neutral set of functions in front of the engine's application data, the
 * Android bridge and the link opener. Most functions forward directly. The state is held per
 * launch: the two scaling factors, computed on first use, and an optional supplier that replaces
 * the built-in banner height. InjectSupplier has to run before a height is read for the supplier
 * to count in that reading.
 */
#include "native/device/Native.h"

#include <fmt/format.h>

#include "engine/base/PerLaunch.h"
#include "engine/platform/Links.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/text/Ascii.h"
#include "native/device/NativeAndroid.h"

namespace zezavedi::Native {
namespace {

struct InjectedSupplier {
    std::unique_ptr<INativeUtilsSupplier> Instance;
};

struct DpToPxScalingFactor {
    // A screen 1080 pixels wide that reports 360 dp gives 3, so 50 dp become 150 pixels. The
    // factor below is the inverse, a third.
    float Value = Screen::Size().x / ScreenWidthInDp();
};

struct PxToDpScalingFactor {
    float Value = ScreenWidthInDp() / Screen::Size().x;
};

bool IsUnreserved(char c) {
    return Ascii::IsLetterOrDigit(c) || c == '-' || c == '_' || c == '.';
}

}  // namespace

bool IsAndroid() {
    return Application::Info().Platform == RuntimePlatform::Android;
}

bool IsIos() {
    return Application::Info().Platform == RuntimePlatform::Ios;
}

bool IsEditor() {
    return Application::Info().IsEditor;
}

bool IsTablet() {
    return NativeAndroid::IsTablet();
}

bool IsPhone() {
    return NativeAndroid::IsPhone();
}

std::string CountryCode() {
    return NativeAndroid::GetCountryCode();
}

const std::string& DeviceModel() {
    return Application::Info().DeviceModel;
}

float ScreenWidthInDp() {
    return NativeAndroid::GetScreenWidthInDP();
}

float ScreenHeightInDp() {
    return NativeAndroid::GetScreenHeightInDP();
}

float ConvertDpToPixels(float valueInDp) {
    return valueInDp * PerLaunch<DpToPxScalingFactor>().Value;
}

float ConvertPixelsToDp(float valueInPixels) {
    return valueInPixels * PerLaunch<PxToDpScalingFactor>().Value;
}

float AdDefaultHeightInDp() {
    // The supplier is looked up on every call, so one injected later takes effect at once, and
    // injecting null brings back the device's own value.
    const auto& supplier = PerLaunch<InjectedSupplier>().Instance;
    return supplier ? supplier->AdDefaultHeightInDp()
                    : static_cast<float>(NativeAndroid::GetFooterAdDefaultHeightInDp());
}

float AdDefaultHeightInPx() {
    return ConvertDpToPixels(AdDefaultHeightInDp());
}

void InjectSupplier(std::unique_ptr<INativeUtilsSupplier> supplier) {
    PerLaunch<InjectedSupplier>().Instance = std::move(supplier);
}

void OpenUrl(std::string_view url, const std::optional<std::string>& title) {
    NativeAndroid::OpenUrl(url, title);
}

bool OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body) {
    // The three parts are escaped one by one, before they are joined. A subject "A&B" becomes
    // "A%26B" and so does not begin a new field.
    Links::Open(fmt::format("mailto:{}?subject={}&body={}", EscapeURL(recipient), EscapeURL(subject),
                            EscapeURL(body)));
    return true;
}

std::string EscapeURL(std::string_view url) {
    std::string escaped;
    for (const char c : url) {
        // Works byte by byte, so a UTF-8 "é" becomes "%c3%a9". The cast matters where char is
        // signed: a byte above 7f would otherwise be negative and be formatted with a minus sign.
        escaped +=
            IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02x}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace zezavedi::Native
