#include "core/util/time/TimeOnly.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/util/time/DateTime.h"

namespace zezavedi {

TimeOnly TimeOnly::FromTimeSpan(const TimeSpan& duration) {
    return Reduce(duration.Ticks() / TimeSpan::TicksPerSecond);
}

TimeOnly TimeOnly::FromDateTime(const DateTime& time) {
    return FromTimeSpan(time.TimeOfDay());
}

std::string TimeOnly::ToString() const {
    return fmt::format("{:02}:{:02}:{:02}", std::abs(Hour()), std::abs(Minute()), std::abs(Second()));
}

}  // namespace zezavedi
