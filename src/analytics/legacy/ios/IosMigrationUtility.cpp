/*
 * Converts the native store's two date forms into `DateTime`, and builds sample contents for
 * `MockiOSPrefsSystem` under the keys of the header.
 */
#include "analytics/legacy/ios/IosMigrationUtility.h"

#include <fmt/core.h>

#include "core/util/time/TimeHelper.h"

namespace zezavedi::analytics::IosMigrationUtility {
namespace {

constexpr int SampleEventCount = 35;

}  // namespace

// The length is checked first because `substr` throws when it starts past the end. "20190918"
// becomes "2019-09-18", and `DateTime::Parse` decides whether that is a day.
std::optional<DateTime> ParseFromYyyyMmDd(std::string_view text) {
    if (text.size() != std::string_view("yyyyMMdd").size()) {
        return std::nullopt;
    }
    return DateTime::Parse(fmt::format("{}-{}-{}", text.substr(0, 4), text.substr(4, 2), text.substr(6)));
}

DateTime ParseFrom1970(int seconds) {
    return TimeHelper::ToDateTime(seconds);
}

MockiOSPrefsSystem::Data GetData() {
    MockiOSPrefsSystem::Data data;
    data.Integers = {{NUM_OPENS_KEY, 1},
                     {NUM_DAYS_PLAYED_KEY, 1},
                     {MINUTES_PLAYED_KEY, 1},
                     {NUM_GAMES_STARTED_KEY, 1},
                     {NUM_GAMES_ENDED_KEY, 1}};
    data.Strings = {{LAST_DAY_OPENED_KEY, "20190918"}};
    // As seconds since 1970 this falls on 17 September 2019 in UTC, a day before the last day
    // opened.
    data.Doubles = {{INSTALATION_DATE_KEY, 1568735559.0}};
    for (int number = 1; number <= SampleEventCount; ++number) {
        data.CustomEventsValues.push_back(fmt::format("sample_event_{}", number));
    }
    return data;
}

}  // namespace zezavedi::analytics::IosMigrationUtility
