/*
 * Counts paid interstitials and, once the count reaches the configured threshold, sends one event
 * to Firebase and one to AppsFlyer. The payments decide only when to report: the amount is read
 * from the cumulative figure at that moment, so it does not start anew with the count. The count
 * is stored between reports and so carries over to the next launch.
 */
#include "ads/revenue/InterstitialBasedLtvSender.h"

#include "ads/revenue/Money.h"
#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/IMediator.h"
#include "core/util/Saturating.h"
#include "core/util/text/Numbers.h"

namespace zezavedi::ads {
namespace {

constexpr const char* EventName = "inter10_shown_ltv";

}  // namespace

InterstitialBasedLtvSender::InterstitialBasedLtvSender(IMediator& mediator, const ICustomEventLib& cel)
    : _mediator(mediator), _cel(cel), _aggregatorData(DataKey) {}

void InterstitialBasedLtvSender::AggregateEvent(std::int64_t, AdType adType, std::string_view) {
    if (adType != AdType::Interstitial) {
        return;
    }
    AddSaturating(_aggregatorData->InterstitialCount, 1);
    // After a report the stored record is already gone, so the count is written only when nothing
    // was sent.
    if (!TryEvaluateAndSendEvent()) {
        _aggregatorData.Store();
    }
}

void InterstitialBasedLtvSender::UpdateConfiguration(const AggregatorsRcData& configuration) {
    _countThreshold = configuration.InterLtvTriggerCount;
    Log::Info("[LTV] {} updated threshold to {}", NameOf<InterstitialBasedLtvSender>(), _countThreshold);
}

void InterstitialBasedLtvSender::ClearData() {
    _aggregatorData.Clear();
}

std::string InterstitialBasedLtvSender::PrintData() const {
    return _aggregatorData.Print();
}

bool InterstitialBasedLtvSender::TryEvaluateAndSendEvent() {
    if (_aggregatorData->InterstitialCount < _countThreshold) {
        return false;
    }
    const double ltv = ToDollars(_cel.CumulativeLtv()).ToDouble();
    _mediator.Send(AnalyticsEvent(EventName, TargetProviders::Firebase,
                                  {{"value", ltv}, {"currency", RevenueCurrency}}));
    // Here the amount goes as text, while the Firebase event above carries it as a number.
    _mediator.Send(AnalyticsEvent(EventName, TargetProviders::AppsFlyer,
                                  {{"af_revenue", NumberText(ltv)}, {"af_currency", RevenueCurrency}}));
    ClearData();
    return true;
}

}  // namespace zezavedi::ads
