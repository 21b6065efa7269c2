/*
 * Groups a plan by date, keeps the highest priorities of each date up to the daily limit, moves
 * notifications that crowd one another and caps the total. Filter hands each group to FilterDay,
 * which asks FreeTimeNear for a slot beside those already accepted in that group.
 */
#include "engagement/notifications/NotificationSchedulingFilter.h"

#include <algorithm>
#include <cmath>

#include "core/description/Containers.h"
#include "engine/base/Log.h"

namespace zezavedi::engagement {
namespace {

using Limits = NotificationSchedulingFilter;

// Tries the wanted time, then whole-hour shifts from six hours before to six after, and gives the
// first that fits. With 19:00 taken, a wish for 19:30 goes to 13:30. A distance of exactly two
// hours counts as free.
std::optional<DateTime> FreeTimeNear(DateTime wanted, const NotificationList& accepted) {
    const auto isFree = [&accepted](DateTime time) {
        return std::ranges::all_of(accepted, [time](const LocalNotificationData& other) {
            return std::abs((time - other.ScheduledTime).TotalHours()) >= Limits::MinimumHourGap;
        });
    };
    if (isFree(wanted)) {
        return wanted;
    }
    for (int hours = -Limits::PreferredTimeOverrideWindow; hours <= Limits::PreferredTimeOverrideWindow;
         ++hours) {
        if (const DateTime moved = wanted.AddHours(hours); isFree(moved)) {
            return moved;
        }
    }
    return std::nullopt;
}

}  // namespace

NotificationList NotificationSchedulingFilter::Filter(const NotificationList& notifications) const {
    OrderedMap<DateTime, NotificationList> days;
    for (const LocalNotificationData& notification : notifications) {
        days[notification.ScheduledTime.Date()].push_back(notification);
    }

    NotificationList kept;
    for (auto& day : days) {
        std::ranges::move(FilterDay(std::move(day.second)), std::back_inserter(kept));
    }
    // A move can carry a notification past midnight, so the joined groups need sorting again. The
    // cut below relies on it to drop the latest ones.
    std::ranges::stable_sort(kept, {}, &LocalNotificationData::ScheduledTime);

    if (kept.size() > MaxNotificationsToSchedule) {
        Log::Warning("Will only schedule {0} notifications out of {1}", MaxNotificationsToSchedule,
                     kept.size());
        kept.resize(MaxNotificationsToSchedule);
    }
    return kept;
}

// A specific time is accepted unchecked, but later ones must keep clear of it. One that finds no
// slot is dropped without a replacement.
NotificationList NotificationSchedulingFilter::FilterDay(NotificationList day) const {
    std::ranges::stable_sort(day, std::greater(), &LocalNotificationData::Priority);
    day.resize(std::min(day.size(), _dailyLimit));

    NotificationList accepted;
    for (LocalNotificationData& notification : day) {
        const std::optional<DateTime> time =
            notification.ScheduleType == NotificationScheduleType::SpecificTime
                ? notification.ScheduledTime
                : FreeTimeNear(notification.ScheduledTime, accepted);
        if (time) {
            notification.ScheduledTime = *time;
            accepted.push_back(std::move(notification));
        }
    }
    return accepted;
}

}  // namespace zezavedi::engagement
