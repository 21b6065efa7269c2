// The older sharing plug-in, which hands a text to the system's chooser.
#pragma once

#include <string_view>

namespace zezavedi::ShareDialog {

/// The message, followed by the game's store link.
void ShareApp(std::string_view prependedMessage);
void ShareMessage(std::string_view message);

}  // namespace zezavedi::ShareDialog
