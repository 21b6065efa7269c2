// Keeps the network and the creative of each format's last ad in crash-report keys, since either can be the
// cause of a crash.
#pragma once

#include "core/description/Declarations.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {

class MediationManager;

class AdsCrashlyticsKeysHandler : public Owner {
public:
    AdsCrashlyticsKeysHandler(IMediator& mediator, const MediationManager& mediation);
};
ZZ_MODULE(AdsCrashlyticsKeysHandler);

}  // namespace zezavedi::ads
