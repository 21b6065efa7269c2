// Notifications that the phone shows while the game is closed.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/description/Description.h"
#include "core/util/time/DateTime.h"
#include "core/util/time/TimeSpan.h"

namespace zezavedi {

enum class NotificationScheduleType {
    /// The hour and the minute give way to the time of day at which the player usually plays.
    PreferredTime,
    SpecificTime,
};
ZZ_ENUM(NotificationScheduleType, PreferredTime, SpecificTime);

struct CustomNotification {
    /// From 39 up: the lower ids belong to the retention messages.
    int RequestId = 0;
    std::string Text;
    std::optional<std::string> SmallIcon;
    std::optional<std::string> LargeIcon;
    /// The usual title when empty.
    std::string Title;
    /// Of too many on one day, the higher ones are kept.
    int Priority = 0;
    NotificationScheduleType ScheduleType = NotificationScheduleType::SpecificTime;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    /// For a game that chooses the moment itself: asks for the permission if that is due.
    virtual void TriggerEvent() = 0;

    /// The notification takes part in the next scheduling. The time is local.
    virtual void ScheduleNotificationAt(DateTime timeToScheduleIt, CustomNotification notification) = 0;
    virtual void ScheduleNotificationIn(TimeSpan inTime, CustomNotification notification) = 0;
    /// What the phone has been given already stays until the next scheduling.
    virtual void ClearCustomScheduledNotifications() = 0;
    virtual void ClearCustomScheduledNotificationsWithIds(std::span<const int> idsToClear) = 0;
};
ZZ_NAMED(ILocalNotifications);

class PlaceholderLocalNotifications : public ILocalNotifications {
public:
    void TriggerEvent() override {}
    void ScheduleNotificationAt(DateTime, CustomNotification) override {}
    void ScheduleNotificationIn(TimeSpan, CustomNotification) override {}
    void ClearCustomScheduledNotifications() override {}
    void ClearCustomScheduledNotificationsWithIds(std::span<const int>) override {}
};
ZZ_MODULE(PlaceholderLocalNotifications);

}  // namespace zezavedi
