// Without ads the footer takes no room.
#pragma once

#include <utility>

#include "contracts/ads/IBannerHeightProvider.h"
#include "core/bus/IMediator.h"
#include "core/bus/Messages.h"

namespace zezavedi {

class PlaceholderBannerHeightProvider : public IBannerHeightProvider {
public:
    explicit PlaceholderBannerHeightProvider(IMediator& mediator) : _mediator(mediator) { Announce(); }

    Event<int>& OnFooterHeightChanged() override { return _onFooterHeightChanged; }
    int FooterHeight() const override { return _footerHeight; }

    /// Only the bus hears of a change, and nothing is stored.
    void SetFooterHeight(int height) {
        if (std::exchange(_footerHeight, height) != height) {
            Announce();
        }
    }

private:
    void Announce() { _mediator.Send(FooterHeightChanged{.NewHeight = _footerHeight}); }

    IMediator& _mediator;
    int _footerHeight = 0;
    Event<int> _onFooterHeightChanged;
};
ZZ_MODULE(PlaceholderBannerHeightProvider);

}  // namespace zezavedi
