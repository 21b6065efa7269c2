/*
 * Turns calendar dates into tick counts and back, shifts them, and converts between UTC and the
 * local clock. The constructor from ticks refuses what lies outside the years 1 to 9999, and the
 * other constructor and the arithmetic go through it. Changes of clock go through Clamped instead,
 * so near either end they stop at the limit and do not throw.
 */
#include "core/util/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "engine/runtime/Time.h"

namespace zezavedi {
namespace {

namespace chrono = std::chrono;
using TickDuration = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr int LastYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t UnixEpochTicks = TickDuration(chrono::sys_days() - FirstDay).count();
constexpr std::int64_t MaxTicks =
    TickDuration(chrono::sys_days(chrono::year(LastYear + 1) / 1 / 1) - FirstDay).count() - 1;

constexpr int BinaryKindShift = 62;
// MaxTicks is below this limit of 2^62, so each valid count fits under the two kind bits.
constexpr std::int64_t BinaryTicksLimit = std::int64_t{1} << BinaryKindShift;

void RequireInRange(bool isInRange) {
    if (!isInRange) {
        throw std::out_of_range("There is no such date or time.");
    }
}

chrono::year_month YearAndMonth(std::int64_t year, int month) {
    RequireInRange(year >= 1 && year <= LastYear && month >= 1 && month <= 12);
    return chrono::year(static_cast<int>(year)) / month;
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // DaysInMonth checks year and month on the way, so the date built below exists.
    RequireInRange(day >= 1 && day <= DateTime::DaysInMonth(year, month));
    RequireInRange(std::min({hour, minute, second}) >= 0 && hour < 24 && minute < 60 && second < 60);
    const chrono::sys_days date = YearAndMonth(year, month) / day;
    return TickDuration(date - FirstDay).count() + TimeSpan(hour, minute, second).Ticks();
}

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return FirstDay + chrono::days(ticks / TimeSpan::TicksPerDay);
}

std::int64_t OffsetAtUtc(std::int64_t utcTicks) {
    // The clock spans a few centuries; beyond them, the rule at its edge holds.
    constexpr std::int64_t reach =
        chrono::duration_cast<TickDuration>(Clock::Instant::duration::max()).count();
    const TickDuration sinceEpoch(std::clamp(utcTicks - UnixEpochTicks, -reach, reach));
    return TickDuration(Clock::UtcOffset(Clock::Instant(sinceEpoch))).count();
}

// The offset is looked up by UTC instant, which is not known yet, so the first lookup is a guess
// that the second refines. If +1 becomes +2 at 01:00 UTC, local 01:30 first gets +2, which leads
// to 23:30 UTC, where +1 holds.
std::int64_t OffsetAtLocal(std::int64_t localTicks) {
    return OffsetAtUtc(localTicks - OffsetAtUtc(localTicks));
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

DateTime ShiftMonths(const DateTime& time, std::int64_t count) {
    // Months are counted from zero, so division gives both parts: 31 January 2023 plus one month
    // is 24277, which is 2023 with remainder 1, so February, and the day becomes 28. The time of
    // day is added back at the end, which keeps fractions of a second.
    const std::int64_t months = time.Year() * 12 + time.Month() - 1 + count;
    RequireInRange(months >= 12 && months / 12 <= LastYear);
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    const int day = std::min(time.Day(), DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day, 0, 0, 0, time.Kind()) + time.TimeOfDay();
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    RequireInRange(ticks >= 0 && ticks <= MaxTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + TimeSpan(chrono::floor<TickDuration>(Clock::Now().time_since_epoch()).count());
}

DateTime DateTime::UnixEpoch() {
    return DateTime(UnixEpochTicks, DateTimeKind::Utc);
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((YearAndMonth(year, month) / chrono::last).day()));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    std::int64_t ticks = binary & (BinaryTicksLimit - 1);
    // The shift is unsigned so that the sign bit does not spread. Values 2 and 3 both go on to be
    // read as local.
    const auto kindBits = static_cast<int>(static_cast<std::uint64_t>(binary) >> BinaryKindShift);
    if (kindBits < static_cast<int>(DateTimeKind::Local)) {
        return DateTime(ticks, static_cast<DateTimeKind>(kindBits));
    }
    // The first hours of a clock that is ahead of UTC have a negative count, which has wrapped.
    if (ticks > BinaryTicksLimit - TimeSpan::TicksPerDay) {
        ticks -= BinaryTicksLimit;
    }
    // On a clock behind UTC, the UTC instant of a late local time may lie past MaxTicks, hence the
    // day of slack; Clamped then brings the sum into range.
    RequireInRange(ticks <= MaxTicks + TimeSpan::TicksPerDay);
    return Clamped(ticks + OffsetAtUtc(ticks), DateTimeKind::Local);
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t ticks = _kind == DateTimeKind::Local ? _ticks - OffsetAtLocal(_ticks) : _ticks;
    // The mask wraps a negative UTC count into the lower 62 bits: half an hour before the first
    // tick becomes 2^62 - 18,000,000,000, which FromBinary recognises by its closeness to the
    // limit.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_kind) << BinaryKindShift) |
           (ticks & (BinaryTicksLimit - 1));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(_ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, as the enumeration does, so the order of its names must
    // stay.
    return static_cast<zezavedi::DayOfWeek>(chrono::weekday(CalendarDate(_ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    return ShiftMonths(*this, count);
}

DateTime DateTime::AddYears(int count) const {
    return ShiftMonths(*this, std::int64_t{count} * 12);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : Clamped(_ticks - OffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : Clamped(_ticks + OffsetAtUtc(_ticks), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    return TimeSpan(_kind == DateTimeKind::Utc ? 0 : OffsetAtLocal(_ticks));
}

DateTime DateTime::operator+(TimeSpan duration) const {
    // Checked before the sum, which a huge duration could overflow; two counts up to MaxTicks fit
    // in 64 bits. A result below zero is refused by the constructor.
    RequireInRange(duration.Ticks() <= MaxTicks);
    return DateTime(_ticks + duration.Ticks(), _kind);
}

DateTime DateTimeOffset::UtcDateTime() const {
    return Clamped(_reading.Ticks() - _offset.Ticks(), DateTimeKind::Utc);
}

DateTime DateTimeOffset::LocalDateTime() const {
    // Starts from the unclamped UTC count, so the limits apply once, to the local result.
    const std::int64_t utcTicks = _reading.Ticks() - _offset.Ticks();
    return Clamped(utcTicks + OffsetAtUtc(utcTicks), DateTimeKind::Local);
}

}  // namespace zezavedi
