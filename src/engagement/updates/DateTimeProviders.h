// The clocks by which an update's age is told, in UTC.
#pragma once

#include "core/util/time/DateTime.h"
#include "engine/runtime/Time.h"

namespace zezavedi::engagement {

class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;
    virtual DateTime Now() const = 0;
};

class SystemDateTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override { return DateTime::UtcNow(); }
};

/// For trying a schedule out: it stands still, but jumps a day ahead every five seconds.
class GraduallyIncreasingTimeProvider final : public IDateTimeProvider {
public:
    DateTime Now() const override {
        const std::int64_t days = _sinceStart.ElapsedMilliseconds() / MillisecondsPerJump;
        return _start + TimeSpan(days * TimeSpan::TicksPerDay);
    }

private:
    static constexpr std::int64_t MillisecondsPerJump = 5000;

    DateTime _start = DateTime::UtcNow();
    Stopwatch _sinceStart;
};

}  // namespace zezavedi::engagement
