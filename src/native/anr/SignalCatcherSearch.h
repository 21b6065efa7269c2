// Finds the runtime's thread that writes stack traces on SIGQUIT.
#pragma once

#include <optional>

namespace zezavedi {

/// The id of the first thread named "Signal Catcher" that does not block the signal. A thread inside
/// `sigwait` shows the awaited signals as not blocked.
std::optional<int> FindSignalCatcherThread();

}  // namespace zezavedi
