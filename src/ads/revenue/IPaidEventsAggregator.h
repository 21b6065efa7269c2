// Single payments are too small and too many for the analytics backends, so aggregators report sums of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ads/AdTypes.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "core/util/Decimal.h"

namespace zezavedi::ads {

/// The aggregators that run only when the server asks for them.
enum class PaidEventAggregatorType { FacebookIap = 1, Inter25 = 2, InterLtv = 3 };
ZZ_ENUM(PaidEventAggregatorType, FacebookIap, Inter25, InterLtv);

/// Thresholds are in dollars.
struct AggregatorsRcData : ARemoteConfigData {
    static constexpr std::string_view KeyName = "ad_revenue_params";

    Decimal FirebaseThreshold{1, 1};
    std::optional<Decimal> FbAggregatorThreshold;
    std::optional<Decimal> Inter25Threshold;
    /// The server sends it, but no aggregator has a time window.
    int Inter25MaxHours = 24;
    int Inter25TriggerCount = 25;
    bool Inter25ToFacebook = false;
    int InterLtvTriggerCount = 10;
    std::vector<PaidEventAggregatorType> EnabledAggregators;
};
ZZ_RECORD(AggregatorsRcData, (ARemoteConfigData),
          (FirebaseThreshold, FbAggregatorThreshold, Inter25Threshold, Inter25MaxHours, Inter25TriggerCount,
           Inter25ToFacebook, InterLtvTriggerCount, EnabledAggregators));

class IPaidEventsAggregatorController {
public:
    virtual ~IPaidEventsAggregatorController() = default;

    /// Every amount is taken as micro-dollars, whatever its currency.
    virtual void AggregateEvent(std::int64_t valueMicros, AdType adType,
                                std::string_view mediationAdapterClassName) = 0;
};
ZZ_NAMED(IPaidEventsAggregatorController);

class IPaidEventsAggregator : public IPaidEventsAggregatorController {
public:
    virtual void UpdateConfiguration(const AggregatorsRcData& configuration) = 0;
    virtual void ClearData() = 0;
    /// What has been gathered, as indented JSON.
    virtual std::string PrintData() const = 0;
};

}  // namespace zezavedi::ads
