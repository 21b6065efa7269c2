// Which message brings a lapsed player back, on which day and at what time.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "contracts/engagement/NotificationsConfiguration.h"
#include "engagement/notifications/LocalNotificationData.h"
#include "engagement/notifications/NotificationRecord.h"

namespace zezavedi {
class Random;
}

namespace zezavedi::engagement::RetentionPlan {

/// The plan has a notification on every other day from tomorrow on. Their ids count from 0 up to this one.
inline constexpr int CustomNotificationStartId = 39;

/// The messages rotate, beginning after `targetMessageId`. Each notification is at midnight of its day.
NotificationList GetNotificationList(std::span<const LocalizedNotificationDefinition> definitions,
                                     const std::string& title, int targetMessageId, DateTime today);

/// The hour in which the player has left most often, once that is often enough to tell.
std::optional<int> PreferredHour(const NotificationRecord::HourCounter& counter);

/// That date at a random minute of the preferred hour or, without one, of one of the usual hours.
DateTime PreferredTime(DateTime date, std::optional<int> preferredHour, Random& random);

}  // namespace zezavedi::engagement::RetentionPlan
