// Reports, once for each installation, what kind of campaign brought the player. The server targets its
// settings by that, so the fetch waits a little for it.
#pragma once

#include <string>

#include "core/description/Declarations.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IAtt;
class IMediator;
struct AppsFlyerConversionData;
}  // namespace zezavedi

namespace zezavedi::analytics {

/// "ORGANIC", the category that the campaign's name marks with "UACAT", or else "DEFAULT".
std::string ExtractedCampaign(const AppsFlyerConversionData& data);

/// What remote configuration names among the post-init steps that it waits for.
class IAppsflyerRemoteConfigMediator {
public:
    virtual ~IAppsflyerRemoteConfigMediator() = default;
};
ZZ_NAMED(IAppsflyerRemoteConfigMediator);

class AppsflyerRemoteConfigMediator : public IAppsflyerRemoteConfigMediator, public Owner {
public:
    AppsflyerRemoteConfigMediator(IAtt& att, IMediator& mediator);

    /// Ends when the category has been reported, or when the wait has run out. Data that comes later is still
    /// reported.
    Task<> PostInit(CancellationToken token);

private:
    void Report(std::string category);

    IMediator& _mediator;
    bool _isAppsFlyerDataAcquired;
};
ZZ_MODULE(AppsflyerRemoteConfigMediator);

}  // namespace zezavedi::analytics
