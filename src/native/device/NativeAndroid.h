// The bridge to the Java class that knows the device. What the Java side throws reaches the caller.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zezavedi {

namespace sdk {
class JavaObject;
}

namespace NativeAndroid {

/// The first argument of every plug-in call that needs an activity. It is looked up once.
const sdk::JavaObject& HostActivity();

std::string GetCountryCode();
float GetScreenWidthInDP();
float GetScreenHeightInDP();
/// The API level.
int GetDeviceOsVersion();
int GetWindowFlags();

/// Decided once, so that turning the device cannot change it.
bool IsTablet();
bool IsPhone();
int GetFooterAdDefaultHeightInDp();

void OpenStore();
void OpenUrl(std::string_view url, const std::optional<std::string>& title);

/// The system's own preference files, which are not the engine's store.
bool HasPreferenceSavedDataForKey(std::string_view file, std::string_view key);
int GetPreferenceInt(std::string_view file, std::string_view key);
bool GetPreferenceBool(std::string_view file, std::string_view key);
std::string GetPreferenceString(std::string_view file, std::string_view key);
void RemovePreferenceData(std::string_view file, std::string_view key);

}  // namespace NativeAndroid

}  // namespace zezavedi
