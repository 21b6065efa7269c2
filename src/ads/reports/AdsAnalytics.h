// Turns what the ad units tell the bus into analytics events.
#pragma once

#include <string_view>

#include "contracts/ads/AdsMessages.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {

class MediationManager;

class AdsAnalytics : public Owner {
public:
    AdsAnalytics(IMediator& mediator, const MediationManager& mediation);

private:
    template <class Message>
    void ReportAs(std::string_view adEvent);
    void SendAdsEvent(AdType adType, std::string_view adEvent) const;
    void SendAdImpression(const AdPaid& paid) const;

    IMediator& _mediator;
    const MediationManager& _mediation;
};
ZZ_MODULE(AdsAnalytics);

}  // namespace zezavedi::ads
