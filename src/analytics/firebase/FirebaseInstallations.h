// Fetches the installation's identifier and token once a launch, as soon as there is a network, and gives
// the identifier to the crash reporter.
#pragma once

#include <string>

#include "core/description/Declarations.h"
#include "core/description/Secret.h"
#include "engine/async/Task.h"

namespace zezavedi {
class IFirebaseCore;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::analytics {

class FirebaseInstallations : public Owner {
public:
    FirebaseInstallations(IFirebaseCore& /*core*/, IMediator& mediator) : _mediator(mediator) {}

    Task<> PostInit(CancellationToken token);

    /// Each is empty until its fetch has ended, and "EmptyToken" or "EmptyId" when that gave nothing.
    const Secret& Token() const { return _token; }
    const std::string& Id() const { return _id; }

private:
    IMediator& _mediator;
    Secret _token;
    std::string _id;
};
ZZ_MODULE(FirebaseInstallations);

}  // namespace zezavedi::analytics
