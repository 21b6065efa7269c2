// The two aggregators that report their sum whenever it reaches a threshold.
#pragma once

#include "ads/revenue/IPaidEventsAggregator.h"
#include "ads/revenue/StoredAggregate.h"
#include "core/description/Containers.h"
#include "core/util/Saturating.h"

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

/// The sum is the `TotalMicros` of a stored record.
template <class PaidData>
class StoredSumAggregator : public SumAggregator {
public:
    void ClearData() override { _data.Clear(); }
    std::string PrintData() const override { return _data.Print(); }

protected:
    StoredSumAggregator(IMediator& mediator, std::string_view prefsKey)
        : _mediator(mediator), _data(prefsKey) {}

    /// Reports the new sum, or else stores it.
    void AddToSum(std::int64_t valueMicros) {
        AddSaturating(_data->TotalMicros, valueMicros);
        if (!TryEvaluateAndSendEvent(false)) {
            _data.Store();
        }
    }

    IMediator& _mediator;
    StoredAggregate<PaidData> _data;

private:
    std::int64_t TotalMicros() const override { return _data->TotalMicros; }
};

struct FirebasePaidData {
    std::int64_t TotalMicros = 0;
    OrderedMap<std::string, std::int64_t> PerType;
    OrderedMap<std::string, std::int64_t> PerNetwork;
};
ZZ_RECORD(FirebasePaidData, (), (TotalMicros, PerType, PerNetwork));

/// Splits its sum by format and by network, and reports what is left when the application quits.
class FirebasePaidEventsAggregator final : public StoredSumAggregator<FirebasePaidData>, public Owner {
public:
    static constexpr std::string_view PrefsKey = "ad_revenue_agg";

    explicit FirebasePaidEventsAggregator(IMediator& mediator);

    void AggregateEvent(std::int64_t valueMicros, AdType adType,
                        std::string_view mediationAdapterClassName) override;
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;

private:
    void SendEvent() override;
};
ZZ_NAMED(FirebasePaidEventsAggregator);

struct FacebookPaidData {
    std::int64_t TotalMicros = 0;
};
ZZ_RECORD(FacebookPaidData, (), (TotalMicros));

/// Reports its sum as a purchase.
class FacebookPaidEventsAggregator final : public StoredSumAggregator<FacebookPaidData> {
public:
    static constexpr std::string_view PrefsKey = "fb_ad_revenue_agg";

    explicit FacebookPaidEventsAggregator(IMediator& mediator) : StoredSumAggregator(mediator, PrefsKey) {}

    void AggregateEvent(std::int64_t valueMicros, AdType, std::string_view) override {
        AddToSum(valueMicros);
    }
    void UpdateConfiguration(const AggregatorsRcData& configuration) override;

private:
    void SendEvent() override;
};
ZZ_NAMED(FacebookPaidEventsAggregator);

}  // namespace zezavedi::ads
