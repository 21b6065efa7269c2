// Without ads the footer takes no room.
#pragma once

#include "contracts/ads/IBannerHeightProvider.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"

namespace zezavedi {

class PlaceholderBannerHeightProvider : public IBannerHeightProvider {
public:
    explicit PlaceholderBannerHeightProvider(IMediator& mediator) {
        mediator.Send(FooterHeightChanged{.NewHeight = 0});
    }

    Event<int>& OnFooterHeightChanged() override { return _onFooterHeightChanged; }
    int FooterHeight() const override { return 0; }

private:
    Event<int> _onFooterHeightChanged;
};
ZZ_NAMED(PlaceholderBannerHeightProvider);

}  // namespace zezavedi
