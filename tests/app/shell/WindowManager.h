// The one duty of a window manager that a test needs, on a display that has none.
#pragma once

#include <string>

namespace zezavedi::test {

/// Tells the window that its close button has been pressed.
void AskWindowToClose(const std::string& displayName, unsigned long window);

}  // namespace zezavedi::test
