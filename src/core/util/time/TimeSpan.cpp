#include "core/util/time/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/util/time/TimeScanner.h"

namespace zezavedi {
namespace {

constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MaxMilliseconds = MaxTicks / TimeSpan::TicksPerMillisecond;
constexpr int MaxDays = MaxTicks / TimeSpan::TicksPerDay;

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    const std::int64_t millisecondsPerUnit = ticksPerUnit / TimeSpan::TicksPerMillisecond;
    const double milliseconds = std::round(count * static_cast<double>(millisecondsPerUnit));
    if (!(std::abs(milliseconds) <= MaxMilliseconds)) {
        throw std::out_of_range("The duration is too long.");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    TimeScanner scanner(text);
    const bool isNegative = scanner.Accept('-');
    const int first = scanner.Number(MaxDays);
    const bool hasDays = scanner.Accept('.');
    const std::int64_t dayTicks = hasDays ? first * TicksPerDay : 0;
    const TimeSpan time = scanner.TimeAfter(hasDays ? scanner.Number(23) : first);
    if (!scanner.IsComplete() || time.Ticks() > MaxTicks - dayTicks) {
        return std::nullopt;
    }
    const TimeSpan length = TimeSpan(dayTicks) + time;
    return isNegative ? -length : length;
}

std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = _ticks % TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", std::abs(fraction));
    }
    return text;
}

}  // namespace zezavedi
