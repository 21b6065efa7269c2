// The module that passes every payment to the aggregators, and runs those that the server asks for.
#pragma once

#include <memory>
#include <vector>

#include "ads/revenue/IPaidEventsAggregator.h"

namespace zezavedi {
class ICustomEventLib;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::ads {

class PaidEventsAggregatorController : public IPaidEventsAggregatorController, public Owner {
public:
    PaidEventsAggregatorController(IRemoteConfig& rc, IMediator& mediator, ICustomEventLib& cel);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;

    /// In the order registered, Firebase's first. A holder may keep one that has been removed.
    const std::vector<std::shared_ptr<IPaidEventsAggregator>>& Aggregators() const { return _aggregators; }

private:
    void ApplyConfiguration(const AggregatorsRcData& configuration);
    template <class Aggregator, class... Arguments>
    void SetRegistered(bool isEnabled, Arguments&... arguments);

    IMediator& _mediator;
    ICustomEventLib& _cel;
    std::vector<std::shared_ptr<IPaidEventsAggregator>> _aggregators;
};
ZZ_MODULE(PaidEventsAggregatorController);

}  // namespace zezavedi::ads
