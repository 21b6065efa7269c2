/*
 * Connects a unit to the mediation source of its format and passes the source's loads and payments
 * to the bus under the unit's own ad type. Until `ReportFrom` has run there is no source, and the
 * getters fall back to an empty name and zero.
 */
#include "ads/units/AdUnit.h"

#include "ads/mediation/MediationUnits.h"
#include "contracts/ads/AdsMessages.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "core/bus/IMediator.h"

namespace zezavedi::ads {

std::string AdUnit::LoadedAdapterName() const {
    return _source ? _source->LoadedAdapterName() : std::string();
}

float AdUnit::ExpectedImpressionRevenue() const {
    return _source ? _source->ExpectedImpressionRevenue() : 0;
}

void AdUnit::ReportFrom(MediationUnit& source, std::string adUnitId) {
    // Only the address is kept, so the source must outlive its use here.
    _source = &source;
    source.OnAdLoaded.Add(*this, [this] { SendLoaded(*_source); });
    source.OnPaidEvent.Add(
        *this, [this, adUnitId = std::move(adUnitId)](std::int64_t value, const std::string& currency,
                                                      const std::string& adapter) {
            _mediator.Send(AdPaid{.AdType = _type,
                                  .MicroDollars = value,
                                  .Currency = currency,
                                  .AdapterName = adapter,
                                  .AdUnitId = adUnitId});
        });
}

void AdUnit::SendLoaded(const MediationUnit& source) const {
    _mediator.Send(AdLoaded{.AdType = _type,
                            .AdapterClassName = source.LoadedAdapterName(),
                            .CreativeId = source.LoadedCreativeId()});
}

bool AdUnit::IsAdUnitAllowedToBeShown() const {
    return _banManager.CanBeShown(_type);
}

}  // namespace zezavedi::ads
