// The debug pages of this layer, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi::analytics {

DebugPageRegistration DeclareAnalyticsDebugPage();
DebugPageRegistration DeclareFirebaseCrashlyticsDebugPage();
DebugPageRegistration DeclareRemoteConfigDebugPage();
DebugPageRegistration DeclareVantorDebugPage();

}  // namespace zezavedi::analytics
