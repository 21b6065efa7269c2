// Notifications on Android: the channel, the schedule, and the moment at which the permission is asked for.
#pragma once

#include <cstdint>

#include "contracts/engagement/IUserDistractions.h"
#include "engagement/notifications/ILocalNotificationsPlatform.h"

namespace zezavedi::engagement {

class AndroidLocalNotificationsPlatform final : public ILocalNotificationsPlatform, public Owner {
public:
    engagement::PermissionStatus PermissionStatus() const override;
    void Initialize(bool isHandledManually, const NotificationsConfiguration& config) override;
    bool IsHandledManually() const override { return _isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override;
    Task<bool> RequestNotificationPermissionAsync() override;
    void ScheduleNotification(const LocalNotificationData& notificationData) override;
    NotificationList GetFutureScheduledNotifications() const override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;

private:
    DistractionAction Distraction();
    /// Counts a round, and prompts once there have been enough, at most once on a calendar day.
    bool TryShowNotificationRequest();
    bool TryRequestPermission() const;

    int _triggerEventsReceived = 0;
    /// Of the local clock; 0 is never.
    std::int64_t _lastRequestTicks = 0;
    int _roundsToWait = 0;
    bool _isHandledManually = false;
    Promise<bool> _pendingRequest;
};

}  // namespace zezavedi::engagement
