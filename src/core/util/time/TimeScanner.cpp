#include "core/util/time/TimeScanner.h"

#include "core/util/text/StringExtensions.h"

namespace zezavedi {

TimeScanner::TimeScanner(std::string_view text) : _rest(Trim(text)) {}

bool TimeScanner::Accept(char symbol) {
    const bool found = _rest.starts_with(symbol);
    _rest.remove_prefix(found ? 1 : 0);
    return found;
}

void TimeScanner::Expect(char symbol) {
    _valid &= Accept(symbol);
}

int TimeScanner::Number(int max) {
    _valid &= AtDigit();
    std::int64_t value = 0;
    while (_valid && AtDigit()) {
        value = value * 10 + TakeDigit();
        _valid = value <= max;
    }
    return _valid ? static_cast<int>(value) : 0;
}

TimeSpan TimeScanner::TimeAfter(int hours) {
    _valid &= hours < 24;
    Expect(':');
    const int minutes = Number(59);
    if (!Accept(':')) {
        return {hours, minutes, 0};
    }
    const TimeSpan whole(hours, minutes, Number(59));
    return Accept('.') ? whole + Fraction() : whole;
}

int TimeScanner::TakeDigit() {
    const int digit = _rest.front() - '0';
    _rest.remove_prefix(1);
    return digit;
}

TimeSpan TimeScanner::Fraction() {
    _valid &= AtDigit();
    std::int64_t ticks = 0;
    for (std::int64_t place = TimeSpan::TicksPerSecond / 10; AtDigit(); place /= 10) {
        ticks += place * TakeDigit();
    }
    return TimeSpan(ticks);
}

}  // namespace zezavedi
