// The keys and the two date forms of the native iOS edition, and a sample of what it stored.
#pragma once

#include <optional>
#include <string_view>

#include "analytics/legacy/ios/MockiOSPrefsSystem.h"
#include "core/util/time/DateTime.h"

namespace zezavedi::analytics::IosMigrationUtility {

inline constexpr const char* NUM_OPENS_KEY = "QVApStNOK";
inline constexpr const char* NUM_DAYS_PLAYED_KEY = "QVApStNdpK";
inline constexpr const char* MINUTES_PLAYED_KEY = "QVApStmpk";
inline constexpr const char* NUM_GAMES_STARTED_KEY = "QVApStNGSK";
inline constexpr const char* NUM_GAMES_ENDED_KEY = "QVApStNGFK";
inline constexpr const char* INSTALATION_DATE_KEY = "QVApStIDk";
inline constexpr const char* LAST_DAY_OPENED_KEY = "QVApStLDOk";
inline constexpr const char* DISPATCHED_CUSTOM_EVENTS = "QVCEsDE";

/// Nothing unless the text is eight digits that name a day.
std::optional<DateTime> ParseFromYyyyMmDd(std::string_view text);
DateTime ParseFrom1970(int seconds);

MockiOSPrefsSystem::Data GetData();

}  // namespace zezavedi::analytics::IosMigrationUtility
