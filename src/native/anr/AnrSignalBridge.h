// Intercepts SIGQUIT, which the system sends to an app that does not respond: it is reported to the watchdog
// plug-in and then passed on to the runtime's own signal catcher. The plug-in drives it through a table.
#pragma once

#include "sdk/anr/AnrLibrary.h"

namespace zezavedi {

const sdk::AnrEntryTable* ANRCallbacks();

/// For tests: runs in a quit signal's handler once it has found the bridge, before it uses it, as a slow
/// thread would pause there. It runs inside the handler, and so must be async-signal-safe. Null for none.
void AfterHandlerFindsBridge(void (*hook)());
/// Whether a handler that begins now finds the bridge: from its start until its stop begins.
bool IsBridgeFoundByHandlers();

}  // namespace zezavedi
