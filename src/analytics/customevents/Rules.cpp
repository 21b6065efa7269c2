/*
 * Judges the server's rules against the player's counters. A composed rule asks its limit and its
 * lists of conditions, each rule fetches its metric's number through ValueOf, and HoldsFor
 * compares that number with the bounds. Nothing is remembered between calls, so an answer holds
 * only for the counters as they stand.
 */
#include "analytics/customevents/Rules.h"

#include <algorithm>

#include "analytics/providers/Revenue.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi::analytics {
namespace {

constexpr float ValueOfUnknownMetric = -1;

float ValueOf(Metric metric, const ICustomEventLib& counters) {
    switch (metric) {
        case Metric::LaunchDays: return static_cast<float>(counters.TotalDailySessions());
        case Metric::MinutesPlayed: return static_cast<float>(counters.TotalMinutesPlayed());
        case Metric::Launches: return static_cast<float>(counters.NumSessionsPlayedSinceInstallation());
        case Metric::EndGameScreen: return static_cast<float>(counters.TotalEndGame());
        case Metric::InterstitialRatio: return counters.InterstitialRatio();
        case Metric::AllAdsRatio: return counters.AllAdsRatio();
        case Metric::DaysAfterInstall: return static_cast<float>(counters.NumDaysSinceInstallation());
        case Metric::AdRevenue: return static_cast<float>(FromMicros(counters.CumulativeLtv()));
    }
    return ValueOfUnknownMetric;
}

}  // namespace

bool Rule::Holds(const ICustomEventLib& counters) const {
    return HoldsFor(ValueOf(Metric, counters));
}

bool Rule::HoldsFor(float value) const {
    // With MinValue 3 and MaxValue 0, 3 and everything above it holds.
    if (MaxValue <= 0) {
        return value >= MinValue;
    }
    // With bounds 2 and 5, 2 and 4.9 hold and 5 does not. A lower bound of 0 or less is not
    // checked at all.
    return value < MaxValue && (MinValue <= 0 || value >= MinValue);
}

bool ComposedRule::Holds(const ICustomEventLib& counters) const {
    const auto holds = [&](const std::optional<Rule>& rule) { return rule && rule->Holds(counters); };
    const auto allHold = [&](const std::optional<ListOfRule>& rules) {
        return rules && std::ranges::all_of(*rules, holds);
    };
    // An empty inner list holds, as all_of is true of nothing, but without any list any_of is
    // false.
    return !Name.empty() && holds(Limit) && std::ranges::any_of(Conditions, allHold);
}

bool ComposedRule::operator==(const ComposedRule& other) const {
    return EqualsIgnoreCase(Name, other.Name);
}

}  // namespace zezavedi::analytics
