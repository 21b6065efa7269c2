/*
 * Answers lookups in the stored record of custom events, and rebuilds that record when it cannot
 * be read whole.
 */
#include "analytics/customevents/Data.h"

#include "core/storage/DataCache.h"
#include "core/util/CollectionExtensions.h"

namespace zezavedi::analytics {
namespace {

// Leaves out the two dates of the full record, so that damage to them alone does not cost the
// player's lists and counters.
struct PartialData {
    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    CustomEventsLib::Counters Events;
};
ZZ_RECORD(PartialData, (), (WaitingToBeSentEvents, TriggeredConditions, Events));

}  // namespace

std::int64_t CustomEventsLib::Data::CountOf(CustomEventTrigger trigger) const {
    // A trigger that was never counted has no entry; it reads as 0 and is not added.
    return Events.contains(trigger) ? Events.at(trigger) : 0;
}

bool CustomEventsLib::Data::IsPending(std::string_view name) const {
    return CollectionExtensions::Contains(WaitingToBeSentEvents, name);
}

bool CustomEventsLib::Data::IsTriggered(std::string_view name) const {
    return CollectionExtensions::Contains(TriggeredConditions, name);
}

CustomEventsLib::Data InvalidDataFixer::Repair() {
    try {
        // When nothing is stored, value() throws, and the catch gives a fresh record as it does
        // for unreadable lists. A repaired record takes the current time for both dates.
        PartialData partial = DataCache::LoadData<PartialData>(CustomEventsLib::DataKey).value();
        return {.WaitingToBeSentEvents = std::move(partial.WaitingToBeSentEvents),
                .TriggeredConditions = std::move(partial.TriggeredConditions),
                .Events = std::move(partial.Events)};
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace zezavedi::analytics
