// The other applications on the device. Nothing is cached, and any thread may ask.
#pragma once

#include <string_view>

namespace zezavedi::DeviceApps {

/// The studio's internal app. A device that has it is a test device.
inline constexpr std::string_view TestAppId = "com.example.testapp";

bool IsInstalled(std::string_view bundleId);

}  // namespace zezavedi::DeviceApps
