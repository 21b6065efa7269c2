#include "core/startup/InitializerModule.h"

#include "core/Modules.h"
#include "core/startup/Module.h"

namespace zezavedi {

ModuleDeclaration DeclareInitializerModule() {
    return Module<InitializerModule>({.ShowInInfoDebugPage = false});
}

}  // namespace zezavedi
