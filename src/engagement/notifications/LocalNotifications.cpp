/*
 * Plans the notifications that call the player back and hands them to the platform. Construction
 * prepares the platform, starts the permission request and checks whether a notification opened
 * the game; after that, each loss of focus repeats the check and may lay out a plan. A plan joins
 * the custom notifications with the retention messages, moves some to the player's preferred hour,
 * filters them and replaces what the device had. The stored record links one run to the next: it
 * holds the hours of play, the retention messages handed over and the last one that came due.
 * Calls to the platform are wrapped so that a failure is logged and the game goes on.
 */
#include "engagement/notifications/LocalNotifications.h"

#include <algorithm>

#include <fmt/format.h>

#include "contracts/analytics/AnalyticsMessages.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/config/IConfigurationManager.h"
#include "core/startup/Module.h"
#include "core/storage/DataCache.h"
#include "core/util/HandledException.h"
#include "core/util/text/Numbers.h"
#include "engagement/Modules.h"
#include "engagement/notifications/AndroidLocalNotificationsPlatform.h"
#include "engagement/notifications/MockLocalNotificationsPlatform.h"
#include "engagement/notifications/NotificationSchedulingFilter.h"
#include "engagement/notifications/RetentionPlan.h"
#include "engine/base/Random.h"
#include "native/device/Native.h"

namespace zezavedi::engagement {
namespace {

constexpr std::size_t DailyNotificationLimit = 2;
constexpr std::string_view DateFormat = "dd.MM.yyyy HH:mm";

// The editor gets the mock even when it is set to Android, and so does every other system.
std::unique_ptr<ILocalNotificationsPlatform> CreatePlatform() {
    if (Native::IsAndroid() && !Native::IsEditor()) {
        return std::make_unique<AndroidLocalNotificationsPlatform>();
    }
    return std::make_unique<MockLocalNotificationsPlatform>();
}

}  // namespace

// The queue of pop-ups is a dependency only so that the locator has it when the platform asks.
LocalNotifications::LocalNotifications(IMediator& mediator, IConfigurationManager& configurationManager,
                                       IUserDistractions& /*userDistractions*/)
    : _mediator(mediator),
      _config(configurationManager.Get<NotificationsConfiguration>()),
      _title{_config.NotificationTitleKey},
      _platform(CreatePlatform()) {
    // Has to precede `RequestPermission`: the Android platform reads the mode and the counters
    // that are set here. If it throws, the failure is reported and construction continues.
    Attempt([this] { _platform->Initialize(_config.AreNotificationsHandledManually, _config); },
            "Notifications platform failed to initialize");
    // Not awaited. The coroutine may stay suspended for many rounds until the prompt is answered,
    // and it handles its own exceptions.
    RequestPermission();
    RemoveDeliveredNotifications();
    CheckIfOpenedFromNotification();
    mediator.Listen<OnApplicationFocus>(*this, [this](const OnApplicationFocus& change) {
        if (!change.HasFocus) {
            CheckIfOpenedFromNotification();
            ScheduleNotifications();
        }
    });
    mediator.LogCrashlytics("Ln init");
}

void LocalNotifications::TriggerEvent() {
    Attempt([this] { _platform->TriggerEvent(); }, "Notification permission request failed");
}

void LocalNotifications::ScheduleNotificationAt(DateTime timeToScheduleIt, CustomNotification notification) {
    _customNotifications.push_back(
        {.Id = notification.RequestId,
         .Title = notification.Title.empty() ? _title.ToString() : notification.Title,
         .Body = std::move(notification.Text),
         .ScheduledTime = timeToScheduleIt,
         .SmallIcon = std::move(notification.SmallIcon),
         .LargeIcon = std::move(notification.LargeIcon),
         .ScheduleType = notification.ScheduleType,
         .Priority = notification.Priority});
    // Makes the next loss of focus lay out a new plan, even if this run already has one.
    _hasScheduled = false;
}

void LocalNotifications::ScheduleNotificationIn(TimeSpan inTime, CustomNotification notification) {
    ScheduleNotificationAt(DateTime::Now() + inTime, std::move(notification));
}

void LocalNotifications::ClearCustomScheduledNotificationsWithIds(std::span<const int> idsToClear) {
    std::erase_if(_customNotifications, [idsToClear](const LocalNotificationData& notification) {
        return std::ranges::count(idsToClear, notification.Id) > 0;
    });
}

void LocalNotifications::ScheduleNotifications() {
    if (!IsAllowed()) {
        return;
    }
    // Raised before the flag is tested, because a listener may add a custom notification, which
    // resets the flag and so brings about a new plan.
    OnBeforeNotificationsBeScheduledEvent.Raise();
    if (_hasScheduled) {
        return;
    }
    UpdatePreferredHour();
    // Must run before the clearing below, which empties the list it reads. `Plan` then needs the
    // target it stores.
    UpdateTargetMessage();
    ClearScheduledNotifications();
    NotificationList plan = Plan();
    OnFinalNotificationListBeforeEnqueueing.Raise(plan);
    HandOver(plan);
    _hasScheduled = true;
}

void LocalNotifications::ClearScheduledNotifications() {
    Attempt([this] { _platform->UnscheduleAll(); }, "Couldn't clear scheduled notifications");
    Data().ScheduledNotifications.clear();
    SaveData();
}

void LocalNotifications::ClearData() {
    DataCache::RemoveData(DataSaveId);
    // Set before the clearing, so that `Data` finds a blank record and does not load one. The
    // clearing then saves that blank record under the key just removed.
    _data = NotificationRecord::Data();
    ClearScheduledNotifications();
}

void LocalNotifications::RemoveDeliveredNotifications() {
    Attempt([this] { _platform->RemoveDeliveredNotifications(); }, "Couldn't remove delivered notifications");
}

void LocalNotifications::SendTestNotification(float inSeconds) {
    const LocalNotificationData test{.Title = _title.ToString(),
                                     .Body = "Test notification",
                                     .ScheduledTime = DateTime::Now().AddSeconds(inSeconds)};
    // Goes straight to the platform, past the plan and the stored record. If it is still pending
    // when the next plan is laid out, `UnscheduleAll` takes it away as well.
    Attempt([&] { _platform->ScheduleNotification(test); }, "Couldn't send a test notification");
}

std::string LocalNotifications::GetScheduledString() const {
    std::string text;
    int position = 0;
    for (const LocalNotificationData& notification : FutureNotifications()) {
        text += fmt::format("{}\nDate: {}\nPosition: {}\nPriority: {}\nId: {}\n\n", notification.Body,
                            notification.ScheduledTime.ToString(DateFormat), ++position,
                            notification.Priority, notification.Id);
    }
    return text;
}

std::string LocalNotifications::GetNextNotification() const {
    const NotificationList future = FutureNotifications();
    // Relies on the platform returning the earliest notification first.
    return future.empty() ? ""
                          : future.front().ScheduledTime.ToString(DateFormat) + "\n" + future.front().Body;
}

NotificationRecord::Data& LocalNotifications::Data() {
    if (!_data) {
        // Loaded on first use and kept for the run. Loading may also convert a record from the
        // older key.
        _data = NotificationDataMigrator::LoadData(DataSaveId);
    }
    return *_data;
}

Task<> LocalNotifications::RequestPermission() {
    try {
        // Only an open question leads to a request. Below Android 13 the platform reports
        // `Allowed` or `Denied`, so the coroutine ends here.
        if (_platform->PermissionStatus() != PermissionStatus::NotRequested) {
            co_return;
        }
        const Task<bool> request = _platform->RequestNotificationPermissionAsync();
        const bool granted = co_await request;
        _mediator.Send(UserProperty{.Name = "qv_notif_permission", .Value = BoolText(granted)});
    } catch (const OperationCancelled&) {
        // The prompt was swiped away, which is no answer.
    } catch (const std::exception&) {
        ReportFailure("Notification permission request failed");
    }
}

bool LocalNotifications::IsAllowed() const {
    // Stays false if the platform throws, so an unknown status counts as not allowed and nothing
    // is scheduled.
    bool allowed = false;
    Attempt([&] { allowed = _platform->PermissionStatus() == PermissionStatus::Allowed; },
            "Couldn't get the notification permission status");
    return allowed;
}

void LocalNotifications::CheckIfOpenedFromNotification() {
    std::optional<LocalNotificationData> opener;
    Attempt([&] { opener = _platform->GetLastReceivedNotification(); },
            "Couldn't get the last received notification");
    // `insert` tells whether the id is new in this run. An opener with id 7 that is reported at
    // three losses of focus raises the count once.
    if (!opener || !_countedOpenings.insert(opener->Id).second) {
        return;
    }
    RemoveDeliveredNotifications();
    const int count = ++Data().CountOfOpenAppByNotification;
    _mediator.LogCrashlytics(fmt::format("App has been opened by notification. Total count is {0}", count));
    SaveData();
    _mediator.Send(UserProperty{.Name = "qv_open_app_by_notif", .Value = std::to_string(count)});
}

void LocalNotifications::UpdatePreferredHour() {
    ++Data().AppOpenedHourCounter[DateTime::Now().Hour()];
    // Without a clear preference in the counters, the hour found earlier in this run, if any,
    // stays in use.
    if (const std::optional<int> hour = RetentionPlan::PreferredHour(Data().AppOpenedHourCounter)) {
        _preferredHour = hour;
    }
}

void LocalNotifications::UpdateTargetMessage() {
    const DateTime now = DateTime::Now();
    // The walk stops at the first notification still to come, so it needs the list in order of
    // time. With messages 4, 5 and 6 due at 10:00, 18:00 and tomorrow, at 20:00 the target becomes
    // 5. If none has come due, the old target stays.
    for (const NotificationRecord::Notification& notification : Data().ScheduledNotifications) {
        if (DateTime::FromBinary(notification.FireTime) >= now) {
            return;
        }
        Data().TargetMessageId = notification.MessageId;
    }
}

NotificationList LocalNotifications::Plan() {
    // A copy, so custom notifications stay for later plans, and the shift to the preferred hour
    // below starts from their original time on each occasion.
    NotificationList all = _customNotifications;
    std::ranges::move(RetentionPlan::GetNotificationList(_config.Notifications, _title.ToString(),
                                                         Data().TargetMessageId, DateTime::Today()),
                      std::back_inserter(all));
    for (LocalNotificationData& notification : all) {
        if (notification.ScheduleType == NotificationScheduleType::PreferredTime) {
            notification.ScheduledTime =
                RetentionPlan::PreferredTime(notification.ScheduledTime, _preferredHour, Random::Shared());
        }
    }
    // Runs last because the daily limit has to apply to the final times, after the shift.
    return NotificationSchedulingFilter(DailyNotificationLimit).Filter(all);
}

void LocalNotifications::HandOver(const NotificationList& plan) {
    int scheduled = 0;
    try {
        for (const LocalNotificationData& notification : plan) {
            // Ids from `CustomNotificationStartId` up belong to custom notifications. They are
            // left out of the record, so that one of them cannot become the target message.
            if (notification.Id < RetentionPlan::CustomNotificationStartId) {
                Data().ScheduledNotifications.push_back(
                    {notification.Id, notification.ScheduledTime.ToBinary()});
            }
            _platform->ScheduleNotification(notification);
            ++scheduled;
        }
    } catch (const std::exception&) {
        // The first failure ends the loop. If the third of five throws, the report says 2 out of
        // 5, the last two are not tried, and the record is still saved below.
        ReportFailure(fmt::format("Failed to schedule, {0} out of {1} notifications were scheduled",
                                  scheduled, plan.size()));
    }
    _mediator.LogCrashlytics(fmt::format("Scheduled notifications: {0}", scheduled));
    SaveData();
}

NotificationList LocalNotifications::FutureNotifications() const {
    NotificationList future;
    Attempt([&] { future = _platform->GetFutureScheduledNotifications(); },
            "Couldn't get scheduled notifications");
    return future;
}

void LocalNotifications::SaveData() {
    DataCache::SaveData(DataSaveId, Data());
}

void LocalNotifications::Attempt(FunctionRef<> step, std::string_view failureMessage) const {
    try {
        step();
    } catch (const std::exception&) {
        ReportFailure(failureMessage);
    }
}

void LocalNotifications::ReportFailure(std::string_view message) const {
    // Must be called from inside a catch block, since `current_exception` is null elsewhere.
    _mediator.LogException(
        HandledException(std::current_exception(), FullNameOf<LocalNotifications>(), message));
}

ModuleDeclaration DeclareLocalNotifications() {
    // The types after the module are its dependencies, in the order of the constructor's
    // parameters.
    return Module<LocalNotifications, IMediator, IConfigurationManager, IUserDistractions>(
               {.ConfigurationType = &TypeOf<NotificationsConfiguration>()})
        .Provides<ILocalNotifications>();
}

}  // namespace zezavedi::engagement
