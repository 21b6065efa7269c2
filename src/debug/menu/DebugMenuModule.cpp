// Creates the debug menu once every other module has started, and on a test device the ways to reach it.
#include "contracts/debug/IDebugMenuController.h"
#include "core/bus/IMediator.h"
#include "core/startup/InitializerModule.h"
#include "core/startup/Module.h"
#include "debug/Modules.h"
#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugMenuTouchTrigger.h"
#include "debug/overlays/TarvexDebugLanguage.h"

namespace zezavedi {
namespace {

class DebugMenuModule {
public:
    DebugMenuModule(const IDebugMenuController& testDevice, const InitializerModule& initializerModule) {
        const ModuleMap modules = initializerModule.ModuleMap();
        DebugMenuSystem& menu = DebugMenuSystem::Create();
        if (testDevice.IsEnabled()) {
            menu.Object().Add<DebugMenuTouchTrigger>(*modules.Instance<IMediator>());
            TarvexDebugLanguage::Create();
        }
        menu.Initialize(modules, DebugPageRegistry::All());
    }
};
ZZ_MODULE(DebugMenuModule);

}  // namespace

ModuleDeclaration DeclareDebugMenuModule() {
    return Module<DebugMenuModule, IDebugMenuController, InitializerModule>(
        {.IsDebugModule = true, .ShowInInfoDebugPage = false});
}

}  // namespace zezavedi
