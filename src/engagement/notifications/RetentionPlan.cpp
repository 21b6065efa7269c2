/*
 * Plans the messages for a lapsed player and picks a time of day for them. GetNotificationList
 * pairs fixed day offsets with messages in rotation and keeps the time of day of `today`;
 * PreferredHour reads the hour counter, and PreferredTime joins a date with that hour. Nothing is
 * stored here: the caller supplies the last message id, the counter and the random source.
 */
#include "engagement/notifications/RetentionPlan.h"

#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "localization/LocalizationController.h"

namespace zezavedi::engagement::RetentionPlan {
namespace {

constexpr auto DaysRange = [] {
    // The generator starts at -1 and adds 2 before it returns, which gives 1, 3, 5 and so on, up
    // to 77 for the 39th entry.
    std::array<int, CustomNotificationStartId> days{};
    std::ranges::generate(days, [day = -1]() mutable { return day += 2; });
    return days;
}();
constexpr std::array HoursRange{13, 19, 20};
constexpr int LeastCountOfPreferredHour = 6;
constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;

/// A stored id may be anything.
int NextMessage(int message, int messageCount) {
    // With five messages, 1 leads to 2, while 4, -1 and 99 all lead to 0.
    return message >= 0 && message < messageCount - 1 ? message + 1 : 0;
}

}  // namespace

NotificationList GetNotificationList(std::span<const LocalizedNotificationDefinition> definitions,
                                     const std::string& title, int targetMessageId, DateTime today) {
    if (definitions.empty()) {
        return {};
    }
    NotificationList plan;
    int message = targetMessageId;
    for (const int days : DaysRange) {
        message = NextMessage(message, static_cast<int>(definitions.size()));
        const LocalizedNotificationDefinition& definition = definitions[static_cast<std::size_t>(message)];
        plan.push_back({.Id = static_cast<int>(plan.size()),
                        .Title = title,
                        .Body = LocalizationController::Get(definition.Message),
                        .ScheduledTime = today.AddDays(days),
                        .SmallIcon = definition.IconId,
                        .LargeIcon = definition.LargeIconId});
    }
    return plan;
}

std::optional<int> PreferredHour(const NotificationRecord::HourCounter& counter) {
    // On a tie the hour counted first wins. A count of 5 gives no preference, a count of 6 does.
    const auto most = std::ranges::max_element(counter, {}, &std::pair<int, int>::second);
    if (most == counter.end() || most->second < LeastCountOfPreferredHour) {
        return std::nullopt;
    }
    // A stored hour may be anything.
    return most->first >= 0 && most->first < HoursPerDay ? std::optional(most->first) : std::nullopt;
}

// Both numbers are drawn even if there is a preferred hour, so the random sequence advances alike
// in either case.
DateTime PreferredTime(DateTime date, std::optional<int> preferredHour, Random& random) {
    const auto usualHour = static_cast<std::size_t>(random.Range(0, HoursRange.size()));
    return date.Date() +
           TimeSpan(preferredHour.value_or(HoursRange[usualHour]), random.Range(0, MinutesPerHour), 0);
}

}  // namespace zezavedi::engagement::RetentionPlan
