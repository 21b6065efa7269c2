/*
 * Keeps the list of active aggregators and hands each payment to all of them in turn. The Firebase
 * aggregator is there from construction and is never removed; the other three come and go with the
 * remote configuration. Each configuration first settles which aggregators are registered and then
 * reaches all of them, so a new one gets its thresholds in the same pass.
 */
#include "ads/revenue/PaidEventsAggregatorController.h"

#include <algorithm>

#include "ads/Modules.h"
#include "ads/revenue/InterstitialBasedLtvSender.h"
#include "ads/revenue/LightweightInterstitialBasedPaidEventsAggregator.h"
#include "ads/revenue/SumAggregators.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/analytics/ICustomEventLib.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi::ads {

ModuleDeclaration DeclarePaidEventsAggregatorController() {
    return Module<PaidEventsAggregatorController, IRemoteConfig, IMediator, ICustomEventLib>()
        .Provides<IPaidEventsAggregatorController>();
}

PaidEventsAggregatorController::PaidEventsAggregatorController(IRemoteConfig& rc, IMediator& mediator,
                                                               ICustomEventLib& cel)
    : _mediator(mediator), _cel(cel), _aggregators{std::make_shared<FirebasePaidEventsAggregator>(mediator)} {
    // Requested before the payments, so that a configuration applied during this call already
    // decides which aggregators receive the history read below.
    RemoteConfigExtensions::ExecuteAndHook<AggregatorsRcData>(
        rc, *this, AggregatorsRcData::KeyName,
        [this](const AggregatorsRcData& configuration) { ApplyConfiguration(configuration); });
    mediator.ReadHistoryAndListen<AdPaid>(*this, [this](const AdPaid& paid) {
        AggregateEvent(paid.MicroDollars, paid.AdType, paid.AdapterName);
    });
}

void PaidEventsAggregatorController::AggregateEvent(std::int64_t valueMicros, AdType adType,
                                                    std::string_view mediationAdapterClassName) {
    for (const auto& aggregator : _aggregators) {
        aggregator->AggregateEvent(valueMicros, adType, mediationAdapterClassName);
    }
}

void PaidEventsAggregatorController::ApplyConfiguration(const AggregatorsRcData& configuration) {
    using enum PaidEventAggregatorType;
    // A type that is listed twice still counts as enabled once.
    const auto enables = [&](PaidEventAggregatorType type) {
        return std::ranges::count(configuration.EnabledAggregators, type) > 0;
    };
    SetRegistered<FacebookPaidEventsAggregator>(enables(FacebookIap), _mediator);
    SetRegistered<LightweightInterstitialBasedPaidEventsAggregator>(enables(Inter25), _mediator,
                                                                    Application::Info().DataFolder);
    SetRegistered<InterstitialBasedLtvSender>(enables(InterLtv), _mediator, _cel);
    // Must follow the registrations: an aggregator added above still has its default thresholds
    // until this call.
    for (const auto& aggregator : _aggregators) {
        aggregator->UpdateConfiguration(configuration);
    }
}

// Brings the list in line with one setting, and does nothing if it already is. Aggregators are
// told apart by their class, so there is at most one of each. The further arguments are those of
// the aggregator's constructor and are used only when one is created.
template <class Aggregator, class... Arguments>
void PaidEventsAggregatorController::SetRegistered(bool isEnabled, Arguments&... arguments) {
    constexpr std::string_view name = NameOf<PaidEventsAggregatorController>();
    const auto registered = std::ranges::find_if(_aggregators, [](const auto& aggregator) {
        return dynamic_cast<Aggregator*>(aggregator.get()) != nullptr;
    });
    if (isEnabled && registered == _aggregators.end()) {
        Log::Info("[LTV] {} registering {} because settings allow it", name, NameOf<Aggregator>());
        _aggregators.push_back(std::make_shared<Aggregator>(arguments...));
    } else if (!isEnabled && registered != _aggregators.end()) {
        Log::Info("[LTV] {} removing {} because settings do not allow it", name, NameOf<Aggregator>());
        // Drops the list's share of ownership, but not what the aggregator has saved. If it is
        // enabled again, the new object loads that record and goes on from there.
        _aggregators.erase(registered);
    }
}

}  // namespace zezavedi::ads
