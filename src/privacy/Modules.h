// The modules of this layer, for the table in `app`.
#pragma once

#include "core/startup/ModuleDeclaration.h"

namespace zezavedi::privacy {

ModuleDeclaration DeclareAtt();
ModuleDeclaration DeclareConsentManager();
ModuleDeclaration DeclareDeleteAccountManager();
ModuleDeclaration DeclarePersonalizedAdsReminder();

}  // namespace zezavedi::privacy
