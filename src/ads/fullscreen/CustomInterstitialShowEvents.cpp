/*
 * Keeps one running count per event name, read from DataCache at construction and written back
 * after each counted event.
 */
#include "ads/fullscreen/CustomInterstitialShowEvents.h"

#include "core/storage/DataCache.h"
#include "engine/base/Log.h"

namespace zezavedi::ads {
namespace {

constexpr std::string_view DataKey = "CustomInterstitialShowEvents";

struct Data {
    CustomInterstitialShowEvents::Counters EventCounters;
};
ZZ_RECORD(Data, (), (EventCounters));

}  // namespace

CustomInterstitialShowEvents::CustomInterstitialShowEvents(Counters targetEventCounters)
    : _targetEventCounters(std::move(targetEventCounters)) {
    Guarded([this] { _eventCounters = DataCache::LoadData<Data>(DataKey).value_or(Data()).EventCounters; });
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName) {
    const auto target = _targetEventCounters.find(eventName);
    if (target == _targetEventCounters.end()) {
        return false;
    }
    int& count = _eventCounters[eventName];
    // With a target of 3, the count goes to 1, to 2, then back to 0 as the third event returns
    // true; a target of 1 is reached each time. The sum is 64-bit, as a stored count at the int
    // limit would overflow.
    const bool isReached = std::int64_t{count} + 1 >= target->second;
    count = isReached ? 0 : count + 1;
    SaveData();
    return isReached;
}

void CustomInterstitialShowEvents::SaveData() const {
    DataCache::SaveData(DataKey, Data{_eventCounters});
}

}  // namespace zezavedi::ads
