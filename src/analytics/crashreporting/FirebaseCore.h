// Sets the Firebase SDK up. Every module that uses the SDK depends on this one.
#pragma once

#include "contracts/analytics/Firebase.h"
#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::analytics {

class FirebaseCore : public IFirebaseCore, public IAwaitableModule, public Owner {
public:
    FirebaseCore();

    /// Dependencies that are missing are logged, and the game starts all the same.
    Task<> IsModuleReady(CancellationToken token) override;
};
ZZ_MODULE(FirebaseCore);

}  // namespace zezavedi::analytics
