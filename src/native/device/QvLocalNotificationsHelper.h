// What the system knows about the game's notifications: their permission, and those already scheduled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zezavedi::QvLocalNotificationsHelper {

inline constexpr std::string_view JavaClassName = "zezavedi.notifications.QvLocalNotificationsHelper";

struct SavedIntent {
    /// Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t FireTime = 0;
    int Id = 0;
    std::string Title;
    std::string Body;
};

bool AreNotificationsEnabled();
bool ShouldShowRequestPermissionRationale();
std::vector<SavedIntent> GetSavedNotificationIntents();

}  // namespace zezavedi::QvLocalNotificationsHelper
