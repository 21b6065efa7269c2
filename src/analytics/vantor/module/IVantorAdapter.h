// What stands between the game's bus and the publisher's client.
#pragma once

#include <functional>

#include "contracts/analytics/VantorMessages.h"
#include "core/description/Secret.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::analytics {

class IVantorAdapter {
public:
    virtual ~IVantorAdapter() = default;

    /// Starts the client. Messages that were sent before are not replayed.
    virtual void Initialize(IMediator& mediator, std::function<float()> totalEndGame, Secret apiKey,
                            Secret hmacKey) = 0;
};
ZZ_NAMED(IVantorAdapter);

class IGeneralVantor {
public:
    virtual ~IGeneralVantor() = default;

    virtual void HandleClientInitExtended(const VantorGeneralClientInitExtended& message) = 0;
    virtual void HandleRewardedVideo(const VantorGeneralRewardedVideo& message) = 0;
    virtual void HandleInterstitial(const VantorGeneralInterstitial& message) = 0;
    virtual void HandleAttribution(const VantorGeneralAttribution& message) = 0;
    virtual void HandleAdRevenue(const VantorGeneralAdRevenue& message) = 0;
    virtual void HandleMatchStart(const VantorGeneralMatchStart& message) = 0;
    virtual void HandleMatchEnd(const VantorGeneralMatchEnd& message) = 0;
};
ZZ_NAMED(IGeneralVantor);

}  // namespace zezavedi::analytics
