// An analytics event. A sender puts it on the bus and never knows the backends that take it from there.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/analytics/AnalyticsMarkers.h"

namespace zezavedi {

enum class TargetProviders { None = 0, Firebase = 1, Facebook = 2, AppsFlyer = 4, All = 7 };
ZZ_FLAGS(TargetProviders, None, Firebase, Facebook, AppsFlyer, All);

/// A named value. Each constructor sets exactly one of the three.
struct QvParameter {
    QvParameter(std::string id, std::string value) : Id(std::move(id)), StringValue(std::move(value)) {}
    QvParameter(std::string id, std::integral auto value)
        : Id(std::move(id)), LongValue(static_cast<std::int64_t>(value)) {}
    QvParameter(std::string id, double value) : Id(std::move(id)), DoubleValue(value) {}

    std::string Id;
    std::optional<std::string> StringValue;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;

    /// The value alone.
    std::string ToString() const;
    bool operator==(const QvParameter&) const = default;
};
ZZ_RECORD(QvParameter, (), (Id, StringValue, LongValue, DoubleValue));

struct AnalyticsEvent : IAnalyticsEvent,
                        IHistoryTracked,
                        ICustomNameable,
                        ICustomDataExposing,
                        IGroupedEvent {
    AnalyticsEvent(std::string eventId, zezavedi::TargetProviders targetProviders,
                   std::vector<QvParameter> parameters = {}, bool isSampled = false,
                   std::string groupId = {});
    /// These two are for Firebase alone.
    explicit AnalyticsEvent(std::string eventId, std::vector<QvParameter> parameters = {});
    AnalyticsEvent(std::string eventId, bool isSampled, std::string groupId,
                   std::vector<QvParameter> parameters = {});

    std::string EventId;
    /// Whether only the devices in the sample send it.
    bool IsSampled = false;
    zezavedi::TargetProviders TargetProviders{};
    std::vector<QvParameter> Parameters;
    /// Empty for no group.
    std::string GroupId;

    bool IsFor(zezavedi::TargetProviders provider) const { return HasFlag(TargetProviders, provider); }

    const std::string& CustomName() const { return EventId; }
    std::string Data() const;
};
ZZ_RECORD(AnalyticsEvent,
          (IAnalyticsEvent, IHistoryTracked, ICustomNameable, ICustomDataExposing, IGroupedEvent),
          (EventId, IsSampled, TargetProviders, Parameters, GroupId));

}  // namespace zezavedi
