// Intercepts SIGQUIT, which the system sends to an app that does not respond: it is reported to the watchdog
// plug-in and then passed on to the runtime's own signal catcher. The plug-in drives it through a table.
#pragma once

#include "sdk/anr/AnrLibrary.h"

namespace zezavedi {

const sdk::AnrEntryTable* ANRCallbacks();

}  // namespace zezavedi
