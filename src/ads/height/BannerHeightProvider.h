// Knows the footer's height before a footer has loaded, from the last launch or from the kind of device, so
// that the screens need not jump when one arrives.
#pragma once

#include "contracts/ads/AdsPermissions.h"
#include "contracts/ads/IBannerHeightProvider.h"

namespace zezavedi {
class IAds;
class IConfigurationManager;
class IMediator;
struct AdLoaded;
}  // namespace zezavedi

namespace zezavedi::ads {

class BannerHeightProvider final : public IBannerHeightProvider, public Owner {
public:
    BannerHeightProvider(IAds& ads, const IConfigurationManager& configurations, IMediator& mediator);

    void PostInit();

    Event<int>& OnFooterHeightChanged() override { return _onFooterHeightChanged; }
    int FooterHeight() const override { return _footerHeight; }

private:
    void AdjustHeightOnAdLoad(const AdLoaded& loaded);
    void UpdateHeightBasedOnAds(AdsPermissions permissions);
    void SetFooterHeight(int height);

    IAds& _ads;
    IMediator& _mediator;
    int _footerHeight;
    Event<int> _onFooterHeightChanged;
};
ZZ_MODULE(BannerHeightProvider);

}  // namespace zezavedi::ads
