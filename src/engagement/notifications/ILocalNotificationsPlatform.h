// All that the notifications module needs of a device. Main thread only; any call may throw.
#pragma once

#include <optional>

#include "core/description/Description.h"
#include "engagement/notifications/LocalNotificationData.h"
#include "engine/async/Task.h"

namespace zezavedi {
struct NotificationsConfiguration;
}

namespace zezavedi::engagement {

enum class PermissionStatus { NotRequested, Allowed, Denied };
ZZ_ENUM(PermissionStatus, NotRequested, Allowed, Denied);

class ILocalNotificationsPlatform {
public:
    virtual ~ILocalNotificationsPlatform() = default;

    virtual engagement::PermissionStatus PermissionStatus() const = 0;
    virtual void Initialize(bool isHandledManually, const NotificationsConfiguration& config) = 0;
    virtual bool IsHandledManually() const = 0;
    /// The notification that opened the application.
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() const = 0;
    /// Whether the player granted it. It ends cancelled if the prompt is swiped away.
    virtual Task<bool> RequestNotificationPermissionAsync() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& notificationData) = 0;
    virtual NotificationList GetFutureScheduledNotifications() const = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;
    /// In manual mode: counts a round, and asks for the permission if that is due.
    virtual void TriggerEvent() = 0;
};

}  // namespace zezavedi::engagement
