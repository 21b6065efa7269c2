// Drives the crash reporter: switches it by consent, and hands it every key, line and handled exception on
// the bus, including those that were sent before this module existed.
#pragma once

#include "core/description/Declarations.h"
#include "engine/base/Owner.h"
#include "engine/runtime/Application.h"

namespace zezavedi {
class IConsent;
class IFirebaseCore;
class IMediator;
}  // namespace zezavedi

namespace zezavedi::sdk {
class ICrashReporter;
}

namespace zezavedi::analytics {

class FirebaseCrashlytics : public Owner {
public:
    FirebaseCrashlytics(IFirebaseCore& core, IConsent& consent, IMediator& mediator);

private:
    void FollowConsent(IConsent& consent);
    void FollowBus(IMediator& mediator);
    void UpdateReachability();

    sdk::ICrashReporter& _reporter;
    NetworkReachability _oldNetworkReachability = NetworkReachability::NotReachable;
};
ZZ_MODULE(FirebaseCrashlytics);

}  // namespace zezavedi::analytics
