/*
 * Gathers payments into a sum and reports it as soon as it reaches a threshold in micro-dollars. A
 * payment goes through AddToSum, which either triggers the concrete class's SendEvent and clears
 * the record, or stores the new sum. Firebase receives micro-dollars with their shares by format
 * and network, Facebook a purchase in dollars.
 */
#include "ads/revenue/SumAggregators.h"

#include "ads/revenue/Money.h"
#include "contracts/ads/AdsConstants.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/Facebook.h"
#include "core/bus/ApplicationEvents.h"
#include "core/bus/IMediator.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi::ads {

bool SumAggregator::TryEvaluateAndSendEvent(bool force) {
    if (TotalMicros() == 0 || (!force && Decimal(TotalMicros()) < _threshold)) {
        return false;
    }
    // Sending must precede clearing, because SendEvent reads the same record. The whole sum goes
    // out and no excess is carried over: at a threshold of 400,000, a sum of 390,000 and a payment
    // of 15,000 report 405,000 and leave zero.
    SendEvent();
    ClearData();
    return true;
}

void SumAggregator::SetThreshold(std::string_view typeName, const std::optional<Decimal>& configured,
                                 const Decimal& fallback) {
    _threshold = ToMicroDollars(configured.value_or(fallback));
    // If nothing is configured, the dollar amount is blank and the micro-dollars show the fallback
    // in force.
    Log::Info("[LTV] {} updated threshold to ${} or micro${}", typeName, BriefAmount(configured, 2),
              _threshold.ToString());
}

FirebasePaidEventsAggregator::FirebasePaidEventsAggregator(IMediator& mediator)
    : StoredSumAggregator(mediator, PrefsKey) {
    mediator.Listen<OnApplicationQuit>(*this, [this] { TryEvaluateAndSendEvent(true); });
}

void FirebasePaidEventsAggregator::AggregateEvent(std::int64_t valueMicros, AdType adType,
                                                  std::string_view mediationAdapterClassName) {
    // The shares come before the sum, since AddToSum may report and clear at once. In the other
    // order this payment's shares would be missing from its own report and turn up in the next.
    AddSaturating(_data->PerNetwork[StripNamespace(mediationAdapterClassName)], valueMicros);
    AddSaturating(_data->PerType[std::string(AdsConstants::TypeToString(adType))], valueMicros);
    AddToSum(valueMicros);
}

void FirebasePaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    // There is no fallback here, so without a configured threshold any positive sum is reported at
    // once.
    SetThreshold(NameOf<FirebasePaidEventsAggregator>(), configuration.FirebaseThreshold);
}

void FirebasePaidEventsAggregator::SendEvent() {
    std::vector<QvParameter> parameters{{"valuemicros", _data->TotalMicros}};
    for (const auto* shares : {&_data->PerType, &_data->PerNetwork}) {
        for (const auto& [name, microDollars] : *shares) {
            parameters.emplace_back(name, microDollars);
        }
    }
    _mediator.Send(AnalyticsEvent("ad_revenue_agg", TargetProviders::Firebase, std::move(parameters)));
}

void FacebookPaidEventsAggregator::UpdateConfiguration(const AggregatorsRcData& configuration) {
    // Four at a scale of one, which is $0.4.
    constexpr Decimal defaultThresholdDollars(4, 1);
    SetThreshold(NameOf<FacebookPaidEventsAggregator>(), configuration.FbAggregatorThreshold,
                 defaultThresholdDollars);
}

void FacebookPaidEventsAggregator::SendEvent() {
    _mediator.Send(LogPurchase{
        .Amount = ToDollars(_data->TotalMicros),
        .Currency = RevenueCurrency,
        .Parameters = {{"source", std::string(NameOf<FacebookPaidEventsAggregator>())}},
    });
}

}  // namespace zezavedi::ads
