// The debug pages of this layer, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi::privacy {

DebugPageRegistration DeclareAttDebugMenu();
DebugPageRegistration DeclareConsentDebugMenu();
DebugPageRegistration DeclarePersonalizedAdsDebugPage();
DebugPageRegistration DeclareUmpConsentDebugPage();

}  // namespace zezavedi::privacy
