// The modules of this layer other than the placeholders, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

ModuleDeclaration DeclareCanProceedToGameplayModule();
ModuleDeclaration DeclareStartupModule();

}  // namespace zezavedi
