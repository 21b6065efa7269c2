// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

ModuleDeclaration DeclareDebugConsoleModule();
ModuleDeclaration DeclareDebugMenuModule();
ModuleDeclaration DeclareTestDevice();

}  // namespace zezavedi
