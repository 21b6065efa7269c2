// The platform of runs off the device: everything is allowed, and notifications only go on a list.
#pragma once

#include "engagement/notifications/ILocalNotificationsPlatform.h"

namespace zezavedi::engagement {

// As the status is `Allowed` from the start, the module does not ask for permission here and lays
// out its plans at once.
class MockLocalNotificationsPlatform final : public ILocalNotificationsPlatform {
public:
    engagement::PermissionStatus PermissionStatus() const override { return PermissionStatus::Allowed; }
    void Initialize(bool isHandledManually, const NotificationsConfiguration&) override {
        _isHandledManually = isHandledManually;
    }
    bool IsHandledManually() const override { return _isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override { return std::nullopt; }
    Task<bool> RequestNotificationPermissionAsync() override { co_return true; }
    void ScheduleNotification(const LocalNotificationData& data) override { _notifications.push_back(data); }
    // Returns the list in the order it was filled, with no check against the clock: an entry stays
    // after its time has passed, until `UnscheduleAll`. On the device, past ones are left out and
    // the rest sorted by time.
    NotificationList GetFutureScheduledNotifications() const override { return _notifications; }
    void UnscheduleAll() override { _notifications.clear(); }
    void RemoveDeliveredNotifications() override {}
    void TriggerEvent() override {}

private:
    NotificationList _notifications;
    bool _isHandledManually = false;
};

}  // namespace zezavedi::engagement
