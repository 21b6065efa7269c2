// The clipboard's text. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace zezavedi::Clipboard {

std::string Text();
void SetText(const std::string& text);

struct Backend {
    std::function<std::string()> Read;
    std::function<void(const std::string&)> Write;
};

/// For the window: connects the desktop's clipboard. Without one the text stays inside the program.
void SetBackend(Backend backend);

}  // namespace zezavedi::Clipboard
