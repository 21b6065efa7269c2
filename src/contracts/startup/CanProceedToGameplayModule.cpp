// Opens the gate before gameplay.
#include "contracts/Modules.h"
#include "contracts/analytics/Firebase.h"
#include "contracts/privacy/IAtt.h"
#include "contracts/privacy/IConsent.h"
#include "contracts/startup/CanProceedToGameplay.h"
#include "core/bus/IMediator.h"
#include "core/startup/Module.h"

namespace zezavedi {

class CanProceedToGameplayModule : public Owner {
public:
    /// Taking Firebase keeps the gate from existing before Firebase has been set up.
    CanProceedToGameplayModule(IMediator& mediator, IFirebaseCore& /*firebase*/) : _mediator(mediator) {}

    void PostInit() {
        _mediator.Send(CanProceedToGameplay{});
        _mediator.RegisterResponse<CanProceedToGameplay>(*this, [] { return CanProceedToGameplay{}; });
    }

private:
    IMediator& _mediator;
};
ZZ_MODULE(CanProceedToGameplayModule);

ModuleDeclaration DeclareCanProceedToGameplayModule() {
    return Module<CanProceedToGameplayModule, IMediator, IFirebaseCore>({.ShowInInfoDebugPage = false})
        .PostInit<IConsent, IAtt>(&CanProceedToGameplayModule::PostInit);
}

}  // namespace zezavedi
