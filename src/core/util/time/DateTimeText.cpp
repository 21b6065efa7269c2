// Dates to and from text.
#include <algorithm>
#include <array>
#include <cstdlib>

#include <fmt/format.h>

#include "core/util/time/DateTime.h"
#include "core/util/time/TimeScanner.h"

namespace zezavedi {
namespace {

constexpr int MaxYear = 9999;
constexpr int MaxOffsetHours = 14;
constexpr std::size_t AbbreviationLength = 3;
constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

struct ScannedTime {
    DateTime Reading;
    std::optional<TimeSpan> Offset;
};

std::optional<ScannedTime> Scan(std::string_view text) {
    TimeScanner scanner(text);
    const int first = scanner.Number(MaxYear);
    const bool isIso = scanner.Accept('-');
    if (!isIso) {
        scanner.Expect('/');
    }
    const int second = scanner.Number(MaxYear);
    scanner.Expect(isIso ? '-' : '/');
    const int third = scanner.Number(MaxYear);
    const auto [year, month, day] =
        isIso ? std::array{first, second, third} : std::array{third, first, second};

    const TimeSpan time =
        scanner.Accept('T') || scanner.Accept(' ') ? scanner.TimeAfter(scanner.Number(23)) : TimeSpan();
    const bool isUtc = scanner.Accept('Z');
    std::optional<TimeSpan> offset;
    if (!isUtc && scanner.Accept('+')) {
        offset = scanner.TimeAfter(scanner.Number(MaxOffsetHours));
    } else if (!isUtc && scanner.Accept('-')) {
        offset = -scanner.TimeAfter(scanner.Number(MaxOffsetHours));
    }

    if (!scanner.IsComplete() || std::min({year, month, day}) < 1 || month > 12 ||
        day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    const DateTimeKind kind = isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return ScannedTime{DateTime(year, month, day, 0, 0, 0, kind) + time, offset};
}

std::string OffsetText(TimeSpan offset) {
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string KindText(const DateTime& time) {
    if (time.Kind() == DateTimeKind::Local) {
        return OffsetText(time.UtcOffset());
    }
    return time.Kind() == DateTimeKind::Utc ? "Z" : "";
}

/// The text for a run of `count` equal letters of a pattern.
std::string FieldText(const DateTime& time, char letter, std::size_t count) {
    const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
    const auto numberOrName = [&](int value, std::string_view name) {
        return count < AbbreviationLength
                   ? number(value)
                   : std::string(count == AbbreviationLength ? name.substr(0, count) : name);
    };
    switch (letter) {
        case 'y': return number(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return numberOrName(time.Month(), MonthNames[static_cast<std::size_t>(time.Month() - 1)]);
        case 'd': return numberOrName(time.Day(), EnumName(time.DayOfWeek()));
        case 'H': return number(time.Hour());
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, count);
        case 't': return time.Hour() < 12 ? "AM" : "PM";
        case 'z': return OffsetText(time.UtcOffset());
        case 'K': return KindText(time);
        default: return std::string(count, letter);
    }
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::optional<ScannedTime> scanned = Scan(text);
    if (!scanned) {
        return std::nullopt;
    }
    return scanned->Offset ? DateTimeOffset(scanned->Reading, *scanned->Offset).LocalDateTime()
                           : scanned->Reading;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        std::size_t length = 0;
        if (letter == '\\') {
            length = 2;
            text += pattern.substr(1, 1);
        } else if (letter == '\'') {
            const std::string_view quoted = pattern.substr(1, pattern.find(letter, 1) - 1);
            length = quoted.size() + 2;
            text += quoted;
        } else {
            length = std::min(pattern.find_first_not_of(letter), pattern.size());
            text += FieldText(*this, letter, length);
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string DateTime::ToIsoString() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK");
}

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    const std::optional<ScannedTime> scanned = Scan(text);
    if (!scanned) {
        return std::nullopt;
    }
    return DateTimeOffset(scanned->Reading, scanned->Offset.value_or(scanned->Reading.UtcOffset()));
}

std::string DateTimeOffset::ToString() const {
    return _reading.ToIsoString() + OffsetText(_offset);
}

}  // namespace zezavedi
