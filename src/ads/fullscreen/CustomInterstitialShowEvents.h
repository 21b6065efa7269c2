// Counts named events, so that every N-th of them can bring an interstitial. The counts outlast the launch.
#pragma once

#include <string>

#include "core/description/Containers.h"

namespace zezavedi::ads {

class CustomInterstitialShowEvents {
public:
    using Counters = OrderedMap<std::string, int>;

    /// Stored counts that cannot be read are logged, and counting starts afresh.
    explicit CustomInterstitialShowEvents(Counters targetEventCounters);

    /// Whether this occurrence reaches the event's target. One without a target is not counted.
    bool RegisterEvent(const std::string& eventName);

private:
    void SaveData() const;

    Counters _targetEventCounters;
    Counters _eventCounters;
};

}  // namespace zezavedi::ads
