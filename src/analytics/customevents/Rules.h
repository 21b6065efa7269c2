// The rules by which the server says when a player's progress is worth an analytics event. Whatever the
// server leaves out or sends as null does not hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"

namespace zezavedi {
class ICustomEventLib;
}

namespace zezavedi::analytics {

enum class Metric {
    LaunchDays,
    MinutesPlayed,
    Launches,
    EndGameScreen,
    InterstitialRatio,
    AllAdsRatio,
    DaysAfterInstall,
    /// In dollars.
    AdRevenue,
};
ZZ_ENUM(Metric, LaunchDays, MinutesPlayed, Launches, EndGameScreen, InterstitialRatio, AllAdsRatio,
        DaysAfterInstall, AdRevenue);

/// The lower bound is inside the range and the upper one outside it. An upper bound that is not positive is
/// none.
struct Rule {
    analytics::Metric Metric{};
    float MinValue = -1;
    float MaxValue = -1;

    bool Holds(const ICustomEventLib& counters) const;
    bool HoldsFor(float value) const;
};
ZZ_RECORD(Rule, (), (Metric, MinValue, MaxValue));

/// Holds when all its rules do.
using ListOfRule = std::vector<std::optional<Rule>>;

struct ComposedRule {
    /// Also the name of the event.
    std::string Name;
    /// One of these must hold.
    std::vector<std::optional<ListOfRule>> Conditions;
    /// This must hold in any case.
    std::optional<Rule> Limit;

    bool Holds(const ICustomEventLib& counters) const;
    /// By name, in any letter case. The library itself tells names apart by their case.
    bool operator==(const ComposedRule& other) const;
};
ZZ_RECORD(ComposedRule, (), (Name, Conditions, Limit));

struct CustomEventsRcData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "custom_events_config";

    /// Whether the Firebase event carries the revenue of all ads so far.
    bool ShouldSendLtvParam = false;
    std::vector<std::optional<ComposedRule>> Conditions;
};
ZZ_RECORD(CustomEventsRcData, (ARemoteConfigData), (ShouldSendLtvParam, Conditions));

}  // namespace zezavedi::analytics
