// Sharing through the Java classes of the studio's plug-in.
#pragma once

#include <string_view>
#include <vector>

#include "engagement/sharing/NativeSharing.h"

namespace zezavedi::engagement {

/// No Java class is looked up before its sharer is used.
PlatformSharers NativeSharingAndroid();

namespace SharingAndroidHelper {

void OpenChooser(std::string_view title, std::string_view message, std::string_view subject,
                 std::string_view imageBytes, const std::vector<std::string>& priorityArray);

}  // namespace SharingAndroidHelper

}  // namespace zezavedi::engagement
