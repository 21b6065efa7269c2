// Takes the parts of a date or a duration off the start of a text.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/util/time/TimeSpan.h"

namespace zezavedi {

/// A part that is missing spoils the scan, so a caller reads on and asks `IsComplete` once at the end.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text);

    bool Accept(char symbol);
    void Expect(char symbol);
    /// At least one digit, for a value up to `max`.
    int Number(int max);
    /// `:mm[:ss[.fffffff]]`, which follows the hours.
    TimeSpan TimeAfter(int hours);

    bool IsComplete() const { return _valid && _rest.empty(); }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }
    int TakeDigit();
    TimeSpan Fraction();

    std::string_view _rest;
    bool _valid = true;
};

}  // namespace zezavedi
