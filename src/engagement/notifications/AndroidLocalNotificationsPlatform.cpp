/*
 * Connects the notifications module to Android's notification center and decides when the
 * permission prompt appears. A request creates a promise, which stays open until a prompt is
 * answered or fails to open. Rounds lead to that prompt either through the queue of distractions
 * or, in manual mode, through `TriggerEvent`; both end in the same counting method. The round
 * count and the time of the last prompt are kept in the data cache, so the wait carries over
 * between runs. `Initialize` has to come first, since it sets the mode and loads those values.
 */
#include "engagement/notifications/AndroidLocalNotificationsPlatform.h"

#include <algorithm>

#include "contracts/Services.h"
#include "contracts/engagement/NotificationsConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/storage/DataCache.h"
#include "engagement/notifications/AndroidLocalNotificationUtils.h"
#include "engine/base/Log.h"
#include "native/device/QvLocalNotificationsHelper.h"
#include "sdk/Installed.h"
#include "sdk/notifications/NotificationCenter.h"

namespace zezavedi::engagement {
namespace {

namespace Utils = AndroidLocalNotificationUtils;

constexpr auto ChannelId = "game_channel0";
constexpr auto ChannelName = "Default Channel";
constexpr auto ChannelDescription = "Game notification";
constexpr std::string_view LastRequestDateTimeKey = "notifications_last_requested";
constexpr std::string_view EndRoundEventsKey = "notifications_endround_events";

sdk::INotificationCenter& Center() {
    return sdk::Get<sdk::INotificationCenter>();
}

void CreateChannel() {
    Center().RegisterNotificationChannel(
        {.Id = ChannelId, .Name = ChannelName, .Description = ChannelDescription});
}

// Falls back when the name is absent, empty or not among the configured icons, so a name the
// configuration does not list is never sent on.
std::string KnownIcon(const std::optional<std::string>& name,
                      const std::vector<NamedNotificationsIcon>& icons, std::string_view fallback) {
    const bool isKnown =
        name && !name->empty() && std::ranges::count(icons, *name, &NamedNotificationsIcon::Name) > 0;
    return isKnown ? *name : std::string(fallback);
}

void Settle(const Promise<bool>& request, Utils::ResponseType response) {
    switch (response) {
        case Utils::ResponseType::Accepted:
            // While the permission was missing, `Initialize` left the channel out. It is made here
            // before the promise resolves, ahead of whatever the awaiting code schedules.
            Guarded(CreateChannel);
            request.Resolve(true);
            break;
        case Utils::ResponseType::Denied: request.Resolve(false); break;
        case Utils::ResponseType::SwipedAway: request.Cancel(); break;
    }
}

}  // namespace

PermissionStatus AndroidLocalNotificationsPlatform::PermissionStatus() const {
    return Utils::PermissionStatus();
}

void AndroidLocalNotificationsPlatform::Initialize(bool isHandledManually,
                                                   const NotificationsConfiguration& config) {
    _isHandledManually = isHandledManually;
    Utils::ClearSavedStatus();
    // With the permission in place no prompt is due, so the counters below stay at their defaults.
    // Otherwise the channel waits for `Settle`.
    if (Utils::IsBelowAndroid13() || PermissionStatus() == PermissionStatus::Allowed) {
        CreateChannel();
        return;
    }
    _triggerEventsReceived = DataCache::GetInt(EndRoundEventsKey);
    _lastRequestTicks = DataCache::GetLong(LastRequestDateTimeKey);
    _roundsToWait = config.RoundsPlayedBeforePermissionRequest;
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() const {
    const std::optional<sdk::NotificationIntentData> intent = Center().GetLastNotificationIntent();
    if (!intent) {
        return std::nullopt;
    }
    return LocalNotificationData{.Id = intent->Id,
                                 .Title = intent->Notification.Title,
                                 .Body = intent->Notification.Text,
                                 .SmallIcon = intent->Notification.SmallIcon,
                                 .LargeIcon = intent->Notification.LargeIcon};
}

Task<bool> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync() {
    // Each request starts with a fresh promise. Below Android 13 it resolves at once; in automatic
    // mode a queued distraction settles it later; in manual mode nothing happens until
    // `TriggerEvent` has counted enough rounds.
    _pendingRequest = {};
    if (Utils::IsBelowAndroid13()) {
        _pendingRequest.Resolve(PermissionStatus() == PermissionStatus::Allowed);
    } else if (!_isHandledManually) {
        Services::UserDistractions()->EnqueueDistraction(Distraction(), 0);
    }
    return _pendingRequest.GetTask();
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& notificationData) {
    const auto& config = Services::Configurations()->Get<NotificationsConfiguration>();
    // The center takes milliseconds since the Unix epoch in UTC, while the plan is on the local
    // clock. Noon on 1 January 1970 at UTC+2 is 10:00 UTC, which gives 36000000. The division
    // drops fractions of a millisecond.
    const TimeSpan sinceEpoch = notificationData.ScheduledTime.ToUniversalTime() - DateTime::UnixEpoch();
    Center().SendNotification({.Title = notificationData.Title,
                               .Text = notificationData.Body,
                               .SmallIcon = KnownIcon(notificationData.SmallIcon, config.AllSmallIcons(),
                                                      NotificationsConfiguration::DefaultSmallIconId),
                               .LargeIcon = KnownIcon(notificationData.LargeIcon, config.AllLargeIcons(),
                                                      NotificationsConfiguration::DefaultLargeIconId),
                               .FireTime = sinceEpoch.Ticks() / TimeSpan::TicksPerMillisecond},
                              ChannelId);
}

NotificationList AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() const {
    const DateTime now = DateTime::Now();
    NotificationList future;
    for (const auto& intent : QvLocalNotificationsHelper::GetSavedNotificationIntents()) {
        const DateTime time =
            DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(intent.FireTime)).ToLocalTime();
        // Saved intents can include ones whose time has passed; a time equal to `now` is dropped
        // too. Priority, icons and schedule type are not read back and keep their defaults.
        if (time > now) {
            future.push_back(
                {.Id = intent.Id, .Title = intent.Title, .Body = intent.Body, .ScheduledTime = time});
        }
    }
    // Callers take the first entry as the next one to fire. Equal times keep their saved order.
    std::ranges::stable_sort(future, {}, &LocalNotificationData::ScheduledTime);
    return future;
}

void AndroidLocalNotificationsPlatform::UnscheduleAll() {
    Center().CancelAllScheduledNotifications();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications() {
    Center().CancelAllDisplayedNotifications();
}

void AndroidLocalNotificationsPlatform::TriggerEvent() {
    if (_isHandledManually) {
        TryShowNotificationRequest();
    } else {
        Log::Error("Notifications popup set to be handled automatically, but event triggered manually.");
    }
}

DistractionAction AndroidLocalNotificationsPlatform::Distraction() {
    return {*this, "TryShowNotificationRequest", [this] { return TryShowNotificationRequest(); }};
}

bool AndroidLocalNotificationsPlatform::TryShowNotificationRequest() {
    // With 3 rounds to wait, the first two calls store 1 and 2 and return false, and the third
    // goes on. The 3 is not stored, so a later run starts from 2 and is due again at its first
    // round.
    if (++_triggerEventsReceived < _roundsToWait) {
        DataCache::SaveInt(EndRoundEventsKey, _triggerEventsReceived);
        return false;
    }
    const std::int64_t now = DateTime::Now().Ticks();
    // Whole days are compared, not 24 hours: a prompt at 23:59 allows another at 00:01. A clock
    // set back to an earlier day also blocks the prompt, and a stored 0 lets it through.
    if (now / TimeSpan::TicksPerDay <= _lastRequestTicks / TimeSpan::TicksPerDay) {
        return false;
    }
    if (!_isHandledManually) {
        Services::UserDistractions()->DequeueDistraction(Distraction());
    }
    if (!TryRequestPermission()) {
        return false;
    }
    // Reached only once the prompt was requested without an exception, so a failed attempt does
    // not use up the day.
    _lastRequestTicks = now;
    DataCache::SaveLong(LastRequestDateTimeKey, now);
    return true;
}

bool AndroidLocalNotificationsPlatform::TryRequestPermission() const {
    try {
        // `bind_front` stores its own copy of the promise, so the answer still goes to this
        // request if a later one replaces `_pendingRequest`.
        Utils::RequestPermission(std::bind_front(Settle, _pendingRequest));
        return true;
    } catch (const std::exception&) {
        // The failure belongs to whoever awaits the request. Thrown on, it would cut a round's end short.
        _pendingRequest.Reject(std::current_exception());
        return false;
    }
}

}  // namespace zezavedi::engagement
