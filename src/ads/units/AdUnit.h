// What the four ad units share: each tells the bus of its loads and its revenue.
#pragma once

#include <string>

#include "contracts/ads/AdTypes.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IAdVisibilityBanManager;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::ads {

class MediationUnit;

/// A unit exists from the start, but has the plug-in's side of its format only once it is initialized.
class AdUnit : public Owner {
public:
    /// Empty while there is none.
    std::string LoadedAdapterName() const;
    /// Of the ad that was loaded last; zero while there is none.
    float ExpectedImpressionRevenue() const;

protected:
    AdUnit(AdType type, IMediator& mediator, IAdVisibilityBanManager& banManager)
        : _type(type), _mediator(mediator), _banManager(banManager) {}

    /// Subscribes to the loads and the payments, after whatever the unit has subscribed itself.
    void ReportFrom(MediationUnit& source, std::string adUnitId);
    /// Announces the last load of `source` as one of this unit's type.
    void SendLoaded(const MediationUnit& source) const;
    bool IsAdUnitAllowedToBeShown() const;

    const AdType _type;
    IMediator& _mediator;
    IAdVisibilityBanManager& _banManager;

private:
    const MediationUnit* _source = nullptr;
};

}  // namespace zezavedi::ads
