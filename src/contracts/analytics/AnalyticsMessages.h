// What the program reports besides events: facts about the player, crash-report keys, and rounds.
#pragma once

#include <string>

#include "contracts/analytics/AnalyticsMarkers.h"

namespace zezavedi {

struct UserProperty : IAnalyticsEvent, IHistoryTracked {
    std::string Name;
    std::string Value;
};
ZZ_RECORD(UserProperty, (IAnalyticsEvent, IHistoryTracked), (Name, Value));

struct UserId : IAnalyticsEvent, IHistoryTracked {
    std::string Id;
};
ZZ_RECORD(UserId, (IAnalyticsEvent, IHistoryTracked), (Id));

/// A value that goes with every later crash report.
struct CustomKey : IAnalyticsEvent, IHistoryTracked {
    std::string Key;
    std::string Value;
};
ZZ_RECORD(CustomKey, (IAnalyticsEvent, IHistoryTracked), (Key, Value));

struct RoundStarted : ISampledEvent {
    /// The name of the game mode.
    std::string Mode;
};
ZZ_RECORD(RoundStarted, (ISampledEvent), (Mode));

struct RoundFinished : ISampledEvent {
    std::string Mode;
    /// The human's score in the match.
    int Score = 0;
};
ZZ_RECORD(RoundFinished, (ISampledEvent), (Mode, Score));

}  // namespace zezavedi
