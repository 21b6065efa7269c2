// The debug pages of this layer, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi::engagement {

DebugPageRegistration DeclareAppRatingDebugMenu();
DebugPageRegistration DeclareCrossPromoDebugMenu();
DebugPageRegistration DeclareInAppUpdateDebugPage();
DebugPageRegistration DeclareLocalNotificationsDebugMenu();
DebugPageRegistration DeclareSharingDebugMenu();
DebugPageRegistration DeclareUserDistractionsDebugPage();

}  // namespace zezavedi::engagement
