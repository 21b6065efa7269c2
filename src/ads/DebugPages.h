// The debug pages of this layer, for the table in `app`.
#pragma once

#include "debug/menu/DebugPageRegistration.h"

namespace zezavedi::ads {

DebugPageRegistration DeclareAdsDebugPage();
DebugPageRegistration DeclarePaidEventsAggregatorDebugPage();

}  // namespace zezavedi::ads
