// A date with a time of day, in ticks of 100 nanoseconds since 0001-01-01 00:00, and what clock it is on.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/description/Description.h"
#include "core/util/time/TimeSpan.h"

namespace zezavedi {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
ZZ_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// Comparing and subtracting look at the ticks alone, whatever the kinds. Whatever would give a date that
/// does not exist, or one outside the years 1 to 9999, throws `std::out_of_range`.
class DateTime {
public:
    /// The earliest time there is.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime UnixEpoch();
    static DateTime MaxValue();
    static int DaysInMonth(int year, int month);

    /// The kind in the top two bits and the ticks below them; of a local time, the ticks of the UTC instant.
    static DateTime FromBinary(std::int64_t binary);
    std::int64_t ToBinary() const;

    /// Reads `yyyy-MM-dd` or `MM/dd/yyyy`, with or without a time. "Z" gives a UTC time, and an offset gives
    /// the same instant in local time.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    zezavedi::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// Each takes a time of unspecified kind to be on the other clock.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    /// How far this time's clock is ahead of UTC; unless it is a UTC time, that is the local clock.
    TimeSpan UtcOffset() const;

    /// `MM/dd/yyyy HH:mm:ss`
    std::string ToString() const;
    /// By a pattern of yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m, ss, s, f to
    /// fffffff, tt, zzz and K. Anything else, and whatever is in single quotes or after a backslash, stands
    /// for itself.
    std::string ToString(std::string_view pattern) const;
    /// `yyyy-MM-ddTHH:mm:ss.fffffff`, then "Z" for a UTC time and the offset for a local one.
    std::string ToIsoString() const;

    DateTime operator+(TimeSpan duration) const;
    DateTime operator-(TimeSpan duration) const { return *this + -duration; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(_ticks - earlier._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// A reading of some clock, with how far that clock is ahead of UTC.
class DateTimeOffset {
public:
    DateTimeOffset() = default;
    DateTimeOffset(DateTime reading, TimeSpan offset) : _reading(reading.Ticks()), _offset(offset) {}

    /// Reads what `DateTime::Parse` reads; a time without an offset is local.
    static std::optional<DateTimeOffset> Parse(std::string_view text);

    DateTime Reading() const { return _reading; }
    TimeSpan Offset() const { return _offset; }
    DateTime UtcDateTime() const;
    DateTime LocalDateTime() const;

    /// The ISO form, with the offset.
    std::string ToString() const;

    bool operator==(const DateTimeOffset& other) const { return UtcDateTime() == other.UtcDateTime(); }

private:
    DateTime _reading;
    TimeSpan _offset;
};

}  // namespace zezavedi
