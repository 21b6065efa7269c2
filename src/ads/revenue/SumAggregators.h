// The two aggregators that report their sum whenever it reaches a threshold.
#pragma once

#include "ads/revenue/IPaidEventsAggregator.h"
#include "ads/revenue/StoredAggregate.h"
#include "core/description/Containers.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {

class SumAggregator : public IPaidEventsAggregator {
public:
    /// In micro-dollars.
    const Decimal& Threshold() const { return _threshold; }

    /// Reports the sum and clears it. Not even force sends a sum of zero.
    bool TryEvaluateAndSendEvent(bool force);

protected:
    /// The log shows what the server has `configured`.
    void SetThreshold(std::string_view typeName, const std::optional<Decimal>& configured,
                      const Decimal& fallback = {});

private:
    virtual std::int64_t TotalMicros() const = 0;
    virtual void SendEvent() = 0;

    Decimal _threshold;
};

/// Splits its sum by format and by network, and reports what is left when the application quits.
class FirebasePaidEventsAggregator final : public SumAggregator, public Owner {
public:
    static constexpr std::string_view PrefsKey = "ad_revenue_agg";

    struct PaidData {
        std::int64_t TotalMicros = 0;
        OrderedMap<std::string, std::int64_t> PerType;
        OrderedMap<std::string, std::int64_t> PerNetwork;
    };

    explicit FirebasePaidEventsAggregator(IMediator& mediator);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    void ClearData() override;
    std::string PrintData() const override;

private:
    std::int64_t TotalMicros() const override { return _data->TotalMicros; }
    void SendEvent() override;

    IMediator& _mediator;
    StoredAggregate<PaidData> _data;
};
ZZ_NAMED(FirebasePaidEventsAggregator);
ZZ_RECORD(FirebasePaidEventsAggregator::PaidData, (), (TotalMicros, PerType, PerNetwork));

/// Reports its sum as a purchase.
class FacebookPaidEventsAggregator final : public SumAggregator {
public:
    static constexpr std::string_view PrefsKey = "fb_ad_revenue_agg";

    struct PaidData {
        std::int64_t TotalMicros = 0;
    };

    explicit FacebookPaidEventsAggregator(IMediator& mediator);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    void ClearData() override;
    std::string PrintData() const override;

private:
    std::int64_t TotalMicros() const override { return _data->TotalMicros; }
    void SendEvent() override;

    IMediator& _mediator;
    StoredAggregate<PaidData> _data;
};
ZZ_NAMED(FacebookPaidEventsAggregator);
ZZ_RECORD(FacebookPaidEventsAggregator::PaidData, (), (TotalMicros));

}  // namespace zezavedi::ads
