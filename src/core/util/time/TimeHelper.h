// Dates to and from seconds since 1970-01-01 00:00 UTC.
#pragma once

#include <cstdint>

#include "core/util/time/DateTime.h"

namespace zezavedi::TimeHelper {

inline DateTime ToDateTime(std::int64_t timestamp) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timestamp));
}

/// A time of unspecified kind counts as local.
inline std::int64_t ToUnixTime(const DateTime& date) {
    return (date.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
}

}  // namespace zezavedi::TimeHelper
