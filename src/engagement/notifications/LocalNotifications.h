// Brings lapsed players back: when the game loses focus, it hands the device a plan of notifications for the
// next eleven weeks.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "contracts/engagement/ILocalNotifications.h"
#include "core/util/FunctionRef.h"
#include "engagement/notifications/ILocalNotificationsPlatform.h"
#include "engagement/notifications/NotificationRecord.h"
#include "engine/base/Event.h"
#include "localization/LocalizedString.h"

namespace zezavedi {
class IConfigurationManager;
class IMediator;
class IUserDistractions;
}  // namespace zezavedi

namespace zezavedi::engagement {

/// A failure of the platform is reported on the bus, and never reaches the caller.
class LocalNotifications final : public ILocalNotifications, public Owner {
public:
    static constexpr std::string_view DataSaveId = "local_notifications_data";

    LocalNotifications(IMediator& mediator, IConfigurationManager& configurationManager,
                       IUserDistractions& userDistractions);

    /// The last moment to add custom notifications.
    Event<> OnBeforeNotificationsBeScheduledEvent;
    /// A listener may change the list.
    Event<NotificationList&> OnFinalNotificationListBeforeEnqueueing;

    void TriggerEvent() override;
    void ScheduleNotificationAt(DateTime timeToScheduleIt, CustomNotification notification) override;
    void ScheduleNotificationIn(TimeSpan inTime, CustomNotification notification) override;
    void ClearCustomScheduledNotifications() override { _customNotifications.clear(); }
    void ClearCustomScheduledNotificationsWithIds(std::span<const int> idsToClear) override;

    /// Lays the plan out once in a run, and again only after a custom notification has been added.
    void ScheduleNotifications();
    void ClearScheduledNotifications();
    void ClearData();
    void RemoveDeliveredNotifications();

    // For the debug page.
    void SendTestNotification(float inSeconds);
    std::string GetScheduledString() const;
    std::string GetNextNotification() const;
    const ILocalNotificationsPlatform& Platform() const { return *_platform; }
    NotificationRecord::Data& Data();

private:
    Task<> RequestPermission();
    bool IsAllowed() const;
    void CheckIfOpenedFromNotification();
    void UpdatePreferredHour();
    void UpdateTargetMessage();
    NotificationList Plan();
    void HandOver(const NotificationList& plan);
    NotificationList FutureNotifications() const;
    void SaveData();

    /// Reports what the step throws, with that message.
    void Attempt(FunctionRef<> step, std::string_view failureMessage) const;
    void ReportFailure(std::string_view message) const;

    IMediator& _mediator;
    const NotificationsConfiguration& _config;
    LocalizedString _title;
    std::unique_ptr<ILocalNotificationsPlatform> _platform;
    std::optional<NotificationRecord::Data> _data;
    NotificationList _customNotifications;
    std::optional<int> _preferredHour;
    /// The platform reports the opening notification for the whole run.
    std::set<int> _countedOpenings;
    bool _hasScheduled = false;
};
ZZ_MODULE(LocalNotifications);

}  // namespace zezavedi::engagement
