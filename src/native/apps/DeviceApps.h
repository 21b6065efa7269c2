// The other apps on the device, by package name. Safe from any thread; no answer is kept.
#pragma once

#include <string_view>

namespace zezavedi {

namespace DeviceApps {

/// The studio's internal test app, whose presence marks a test device.
inline constexpr std::string_view TestAppId = "com.example.testapp";

bool IsInstalled(std::string_view bundleId);
/// With an empty id these do nothing, and `Run` is false.
void OpenInNativeStore(std::string_view bundleId);
bool Run(std::string_view bundleId);

}  // namespace DeviceApps

/// The bridge behind `DeviceApps`, which passes every id on unchecked.
namespace PackageManager {

bool IsAppInstalled(std::string_view bundleId);
void LaunchStoreForApp(std::string_view bundleId);
bool LaunchApp(std::string_view bundleId);

}  // namespace PackageManager

}  // namespace zezavedi
