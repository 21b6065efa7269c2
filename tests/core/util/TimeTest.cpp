/*
 * Checks dates, their binary and text forms, and times of day. The calendar cases use fixed dates,
 * while LocalTimeTest switches the process to a zone with summer time and runs on the real clock,
 * because local times are stored as instants and only a shifted zone can show that. TimeOnly is
 * tested on its own, as it needs no engine.
 */
#include <cstdlib>
#include <ctime>

#include "core/util/time/TimeHelper.h"
#include "core/util/time/TimeOnly.h"
#include "support/EngineTest.h"

namespace zezavedi::test {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, FollowsTheCalendar) {
    const DateTime time(2024, 1, 31, 13, 5, 9, DateTimeKind::Utc);
    // A month after 31 January is cut back to the last day of February, here the 29th. A year
    // earlier it is cut again, to the 28th.
    EXPECT_EQ(time.AddMonths(1).ToString("dddd d MMM yy, h:mm tt 'sharp'"),
              "Thursday 29 Feb 24, 1:05 PM sharp");
    EXPECT_EQ(time.AddMonths(1).AddYears(-1).ToString(), "02/28/2023 13:05:09");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(time.AddDays(335).DayOfYear(), 366);
    EXPECT_EQ(TimeHelper::ToUnixTime(time), 1706706309);
    EXPECT_EQ(TimeHelper::ToDateTime(1706706309), time);
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(time.AddDays(1e300), std::out_of_range);
}

TEST_F(DateTimeTest, TheBinaryFormKeepsTheKind) {
    // The kind sits in the top two bits, with UTC as bit 62, and the ticks fill the rest.
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), (std::int64_t{1} << 62) + 621355968000000000);
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime read = DateTime::FromBinary(DateTime(12345, kind).ToBinary());
        EXPECT_EQ(read.Ticks(), 12345);
        EXPECT_EQ(read.Kind(), kind);
    }
}

/// The real clock, in a zone that is one hour ahead of UTC in winter and two in summer.
class LocalTimeTest : public EngineTest {
protected:
    LocalTimeTest() {
        if (const char* zone = std::getenv("TZ")) {
            // Copied at once, because setenv may invalidate the pointer that getenv returned.
            _hostZone = zone;
        }
        // POSIX counts zones westwards, so -1 is one hour ahead of UTC. Summer time runs from the
        // last Sunday in March to the last one in October. The variable must be set before tzset
        // reads it and before the relaunch.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        Settings.VirtualClockStart.reset();
        Relaunch();
    }

    ~LocalTimeTest() override {
        // The environment belongs to the whole process, so later tests would inherit the zone
        // without this.
        _hostZone ? setenv("TZ", _hostZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _hostZone;
};

TEST_F(LocalTimeTest, LocalTimesAreStoredAsInstants) {
    // 10:00 at one hour behind UTC is 11:00 UTC, which is 13:00 in this zone in summer.
    const DateTime summer = *DateTime::Parse("2024-07-01T10:00:00-01:00");
    EXPECT_EQ(summer.ToIsoString(), "2024-07-01T13:00:00.0000000+02:00");
    // Adding months keeps the clock at 13:00, but January is only one hour ahead, so UTC shows 12.
    EXPECT_EQ(summer.AddMonths(6).ToUniversalTime().Hour(), 12);
    // The shift pushes out the two kind bits, so only the stored ticks are compared.
    EXPECT_EQ(summer.ToBinary() << 2, summer.ToUniversalTime().ToBinary() << 2);
    // The second time is the earliest local one. In UTC it falls before tick 0, and it must still
    // survive the round trip.
    for (const DateTime time : {summer, DateTime(0, DateTimeKind::Local)}) {
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()), time);
    }
}

TEST(TimeOnlyTest, AdditionWrapsAndSubtractionDoesNot) {
    EXPECT_EQ(TimeOnly::FromDateTime(DateTime(2024, 1, 1, 13, 5, 9).AddMilliseconds(999)).TotalSeconds(),
              47109);
    EXPECT_EQ((TimeOnly(23, 59, 50) + 20).ToString(), "00:00:10");
    const TimeOnly negative = TimeOnly(0, 0, 30) - TimeOnly(23, 59, 50);
    // 30 - 86390 = -86360. The text below shows the size without the sign, as 86360 seconds are
    // 23:59:20.
    EXPECT_EQ(negative.TotalSeconds(), -86360);
    EXPECT_EQ(negative.ToString(), "23:59:20");
    EXPECT_NE(TimeOnly(25, 0, 0), TimeOnly(1, 0, 0));
}

}  // namespace
}  // namespace zezavedi::test
