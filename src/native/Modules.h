// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi {

ModuleDeclaration DeclareAnrWatchCatController();
ModuleDeclaration DeclareStatusBar();

}  // namespace zezavedi
