// Thins a plan out so that the player is not pestered: few notifications a day, and none close together.
#pragma once

#include <cstddef>

#include "engagement/notifications/LocalNotificationData.h"

namespace zezavedi::engagement {

class NotificationSchedulingFilter {
public:
    static constexpr std::size_t MaxNotificationsToSchedule = 64;
    static constexpr int MinimumHourGap = 2;
    /// The hours by which a notification at the preferred time may be moved, either way.
    static constexpr int PreferredTimeOverrideWindow = 6;

    explicit NotificationSchedulingFilter(std::size_t dailyLimit) : _dailyLimit(dailyLimit) {}

    /// The result is sorted by time. A notification that is moved to another date counts for its old one.
    NotificationList Filter(const NotificationList& notifications) const;

private:
    NotificationList FilterDay(NotificationList day) const;

    std::size_t _dailyLimit;
};

}  // namespace zezavedi::engagement
