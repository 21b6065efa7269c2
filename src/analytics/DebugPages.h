// The debug pages of this layer, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi::analytics {

DebugPageRegistration DeclareAnalyticsDebugPage();
DebugPageRegistration DeclareCustomEventLibDebugMenu();
DebugPageRegistration DeclareFirebaseCrashlyticsDebugPage();
DebugPageRegistration DeclareFirebaseInstallationsDebugPage();
DebugPageRegistration DeclareInstallationInfoDebugPage();
DebugPageRegistration DeclareRemoteConfigDebugPage();
DebugPageRegistration DeclareVantorDebugPage();

}  // namespace zezavedi::analytics
