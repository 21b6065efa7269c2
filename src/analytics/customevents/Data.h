// What the custom events library keeps between launches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/description/Containers.h"
#include "core/util/time/DateTime.h"

namespace zezavedi::analytics {

enum class CustomEventTrigger { StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed };
ZZ_ENUM(CustomEventTrigger, StartGame, EndGame, Interstitial, StartSession, DailySession, SecondsPlayed);

namespace CustomEventsLib {

inline constexpr std::string_view DataKey = "custom_event_lib_data";

using Counters = OrderedMap<CustomEventTrigger, std::int64_t>;

struct Data {
    /// The names of the rules that have held and are not reported yet, in the order in which they fired.
    std::vector<std::string> WaitingToBeSentEvents;
    /// The names of the rules that have been reported, and so never fire again.
    std::vector<std::string> TriggeredConditions;
    Counters Events{{CustomEventTrigger::DailySession, 1}};
    DateTime InstalationDate = DateTime::UtcNow();
    /// The last launch that counted as a new day.
    DateTime DailySessionTimeStamp = InstalationDate;

    std::int64_t CountOf(CustomEventTrigger trigger) const;
    bool IsPending(std::string_view name) const;
    bool IsTriggered(std::string_view name) const;
};
ZZ_RECORD(Data, (),
          (WaitingToBeSentEvents, TriggeredConditions, Events, InstalationDate, DailySessionTimeStamp));

}  // namespace CustomEventsLib

namespace InvalidDataFixer {

/// A new record with whatever lists and counters can still be read from the stored one.
CustomEventsLib::Data Repair();

}  // namespace InvalidDataFixer

}  // namespace zezavedi::analytics
