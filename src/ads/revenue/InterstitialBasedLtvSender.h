// Reports the revenue of the whole installation after every so many paid interstitials.
#pragma once

#include "ads/revenue/IPaidEventsAggregator.h"
#include "ads/revenue/StoredAggregate.h"

namespace zezavedi {
class ICustomEventLib;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::ads {

class InterstitialBasedLtvSender final : public IPaidEventsAggregator {
public:
    static constexpr std::string_view DataKey = "inter_based_ltv_sender_data";

    struct AggregatorData {
        int InterstitialCount = 0;
    };

    InterstitialBasedLtvSender(IMediator& mediator, const ICustomEventLib& cel);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    void ClearData() override;
    std::string PrintData() const override;

    int CountThreshold() const { return _countThreshold; }
    /// Reports, and counts anew, if the count has reached the threshold.
    bool TryEvaluateAndSendEvent();

private:
    IMediator& _mediator;
    const ICustomEventLib& _cel;
    StoredAggregate<AggregatorData> _aggregatorData;
    int _countThreshold = 0;
};
ZZ_NAMED(InterstitialBasedLtvSender);
ZZ_RECORD(InterstitialBasedLtvSender::AggregatorData, (), (InterstitialCount));

}  // namespace zezavedi::ads
