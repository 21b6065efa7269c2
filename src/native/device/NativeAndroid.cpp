/*
 * Calls static methods of one Java utility class and turns their results into C++ values. Three
 * answers are kept per launch, each in a small struct whose member initializer makes the call: the
 * activity, the system version and the smaller screen side. The rest, such as the country code,
 * screen sizes, window flags and preferences, go to Java on every call. The tablet test rests on
 * the kept side, and the phone test and footer height rest on the tablet test.
 */
#include "native/device/NativeAndroid.h"

#include <algorithm>

#include "engine/base/PerLaunch.h"
#include "sdk/java/JavaBridge.h"

namespace zezavedi::NativeAndroid {
namespace {

constexpr float LargestPhoneDp = 600;
constexpr int PhoneFooterDp = 50;
constexpr int TabletFooterDp = 90;

// Returns a new handle for each call, so nothing of the class is held between calls.
sdk::JavaClass Utility() {
    return sdk::JavaClass("com.hollin.NativeUtility");
}

// Each of these is asked for on its first use, and kept.

struct Activity {
    sdk::JavaObject Value = sdk::HostActivity();
};

struct OsVersion {
    int Value = Utility().CallStatic<int>("GetDeviceOsVersion");
};

struct SmallerSide {
    // The smaller side is the same in portrait and landscape: 800 by 1280 and 1280 by 800 both
    // give 800.
    float Dp = std::min({GetScreenWidthInDP(), GetScreenHeightInDP()});
};

}  // namespace

const sdk::JavaObject& HostActivity() {
    return PerLaunch<Activity>().Value;
}

std::string GetCountryCode() {
    return Utility().CallStatic<std::string>("GetCountryCode");
}

float GetScreenWidthInDP() {
    return Utility().CallStatic<float>("GetScreenWidthInDP");
}

float GetScreenHeightInDP() {
    return Utility().CallStatic<float>("GetScreenHeightInDP");
}

int GetDeviceOsVersion() {
    return PerLaunch<OsVersion>().Value;
}

int GetWindowFlags() {
    return Utility().CallStatic<int>("GetWindowFlags");
}

bool IsTablet() {
    // The comparison is strict, so a smaller side of exactly 600 dp is still a phone, with a
    // footer of 50 dp rather than 90.
    return PerLaunch<SmallerSide>().Dp > LargestPhoneDp;
}

bool IsPhone() {
    return !IsTablet();
}

int GetFooterAdDefaultHeightInDp() {
    return IsTablet() ? TabletFooterDp : PhoneFooterDp;
}

void OpenStore() {
    Utility().CallStatic("OpenStore");
}

void OpenUrl(std::string_view url, const std::optional<std::string>& title) {
    Utility().CallStatic("OpenUrl", url, title);
}

bool HasPreferenceSavedDataForKey(std::string_view file, std::string_view key) {
    return Utility().CallStatic<bool>("HasPreferenceSavedDataForKey", file, key);
}

int GetPreferenceInt(std::string_view file, std::string_view key) {
    return Utility().CallStatic<int>("GetPreferenceInt", file, key);
}

bool GetPreferenceBool(std::string_view file, std::string_view key) {
    return Utility().CallStatic<bool>("GetPreferenceBool", file, key);
}

std::string GetPreferenceString(std::string_view file, std::string_view key) {
    return Utility().CallStatic<std::string>("GetPreferenceString", file, key);
}

void RemovePreferenceData(std::string_view file, std::string_view key) {
    Utility().CallStatic("RemovePreferenceData", file, key);
}

}  // namespace zezavedi::NativeAndroid
