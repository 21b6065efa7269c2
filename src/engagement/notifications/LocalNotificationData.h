// One notification, as the module plans it and hands it to the platform.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/engagement/ILocalNotifications.h"
#include "core/util/time/DateTime.h"

namespace zezavedi::engagement {

struct LocalNotificationData {
    int Id = 0;
    std::string Title;
    std::string Body;
    /// On the local clock.
    DateTime ScheduledTime;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    NotificationScheduleType ScheduleType = NotificationScheduleType::PreferredTime;
    /// Of too many on one day, the higher ones are kept.
    int Priority = 0;
};

using NotificationList = std::vector<LocalNotificationData>;

}  // namespace zezavedi::engagement
