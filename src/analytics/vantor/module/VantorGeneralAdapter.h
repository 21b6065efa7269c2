// Sets up the publisher's client, and turns each `IVantorEvent` on the bus into one of its events.
#pragma once

#include "analytics/vantor/module/IVantorAdapter.h"
#include "engine/base/Owner.h"

namespace zezavedi::analytics {

// One object serves both sides: Vantor starts it through IVantorAdapter, and the bus calls it
// through IGeneralVantor.
class VantorGeneralAdapter final : public Owner, public IVantorAdapter, public IGeneralVantor {
public:
    // Has to run before a match message is handled, as it supplies the counter and registers the
    // handlers.
    void Initialize(IMediator& mediator, std::function<float()> totalEndGame, Secret apiKey,
                    Secret hmacKey) override;

    void HandleClientInitExtended(const VantorGeneralClientInitExtended& message) override;
    void HandleRewardedVideo(const VantorGeneralRewardedVideo& message) override;
    void HandleInterstitial(const VantorGeneralInterstitial& message) override;
    void HandleAttribution(const VantorGeneralAttribution& message) override;
    void HandleAdRevenue(const VantorGeneralAdRevenue& message) override;
    void HandleMatchStart(const VantorGeneralMatchStart& message) override;
    void HandleMatchEnd(const VantorGeneralMatchEnd& message) override;

private:
    // Empty until Initialize; calling it then would throw std::bad_function_call.
    std::function<float()> _getTotalEndGame;
};
ZZ_MODULE(VantorGeneralAdapter);

}  // namespace zezavedi::analytics
