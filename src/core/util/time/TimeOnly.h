// A time of day in whole seconds. Addition wraps at midnight; subtraction does not, and may go negative.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace zezavedi {

class DateTime;
class TimeSpan;

class TimeOnly {
public:
    static constexpr int SecondsPerDay = 24 * 3600;

    constexpr TimeOnly() = default;
    /// Holds whatever the parts add up to, even a day or more.
    constexpr TimeOnly(int hour, int minute, int second)
        : _seconds(std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second) {}

    static TimeOnly FromTimeSpan(const TimeSpan& duration);
    static TimeOnly FromDateTime(const DateTime& time);

    constexpr int Hour() const { return static_cast<int>(_seconds / 3600 % 24); }
    constexpr int Minute() const { return static_cast<int>(_seconds / 60 % 60); }
    constexpr int Second() const { return static_cast<int>(_seconds % 60); }
    constexpr int TotalSeconds() const { return static_cast<int>(_seconds); }

    /// `hh:mm:ss`, without a sign.
    std::string ToString() const;

    constexpr TimeOnly operator+(TimeOnly other) const { return Reduce(_seconds + other._seconds); }
    constexpr TimeOnly operator-(TimeOnly other) const { return Reduce(_seconds - other._seconds); }
    constexpr TimeOnly operator+(int seconds) const { return Reduce(_seconds + seconds); }
    constexpr TimeOnly operator-(int seconds) const { return Reduce(_seconds - seconds); }
    auto operator<=>(const TimeOnly&) const = default;

private:
    static constexpr TimeOnly Reduce(std::int64_t seconds) {
        return {0, 0, static_cast<int>(seconds % SecondsPerDay)};
    }

    std::int64_t _seconds = 0;
};

}  // namespace zezavedi

template <>
struct std::hash<zezavedi::TimeOnly> {
    std::size_t operator()(zezavedi::TimeOnly time) const { return std::hash<int>()(time.TotalSeconds()); }
};
