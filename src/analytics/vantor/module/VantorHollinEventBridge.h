// Repeats what the game says about rounds, paid ads and attribution as the publisher's own messages.
#pragma once

#include <cstdint>
#include <optional>

#include "core/description/Declarations.h"
#include "core/util/time/DateTime.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IAds;
class IMediator;
class IRemoteConfig;
struct AdPaid;
struct AttributionEvent;
struct RoundFinished;
struct RoundStarted;
}  // namespace zezavedi

namespace zezavedi::analytics {

class Vantor;

class VantorHollinEventBridge : public Owner {
public:
    /// It takes the module only to start after it, when the adapter is listening.
    VantorHollinEventBridge(Vantor& vantor, IMediator& mediator, IAds& ads, IRemoteConfig& remoteConfig);

private:
    void OnAttribution(const AttributionEvent& attribution);
    void OnRoundStarted(const RoundStarted& round);
    void OnRoundFinished(const RoundFinished& round);
    void OnAdPaid(const AdPaid& ad);

    /// The milliseconds since the last call; 0 at the first.
    std::int64_t TakeEngagementTime();

    IMediator& _mediator;
    IAds& _ads;
    std::optional<DateTime> _lastUserEngagementTime;
};
ZZ_MODULE(VantorHollinEventBridge);

}  // namespace zezavedi::analytics
