// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::ads {

ModuleDeclaration DeclareAdsStats();
ModuleDeclaration DeclareAdVisibilityBanManager();
ModuleDeclaration DeclareMediationManager();

}  // namespace zezavedi::ads
