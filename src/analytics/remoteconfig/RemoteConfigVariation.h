// Tells analytics which variant of an experiment the server has put this installation in: always as a user
// property, and as an event whenever it has changed.
#pragma once

#include <string>

#include "core/description/Declarations.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IMediator;
class IRemoteConfig;
}  // namespace zezavedi

namespace zezavedi::analytics {

class RemoteConfigVariation : public Owner {
public:
    RemoteConfigVariation(IRemoteConfig& remoteConfig, IMediator& mediator);

private:
    void Update();

    IRemoteConfig& _remoteConfig;
    IMediator& _mediator;
    /// Empty when none has been reported.
    std::string _lastVariant;
};
ZZ_MODULE(RemoteConfigVariation);

}  // namespace zezavedi::analytics
