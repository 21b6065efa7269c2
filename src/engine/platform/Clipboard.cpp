/*
 * Keeps the clipboard's text for the launch and passes reads and writes on to the desktop's
 * functions where they are set.
 */
#include "engine/platform/Clipboard.h"

#include "engine/base/PerLaunch.h"

namespace zezavedi::Clipboard {
namespace {

struct ClipboardState {
    std::string Text;
    Backend Desktop;
};

}  // namespace

std::string Text() {
    const auto& state = PerLaunch<ClipboardState>();
    // Each function is tested by itself, so a backend may have only one of them.
    return state.Desktop.Read ? state.Desktop.Read() : state.Text;
}

void SetText(const std::string& text) {
    auto& state = PerLaunch<ClipboardState>();
    state.Text = text;
    if (state.Desktop.Write) {
        state.Desktop.Write(text);
    }
}

void SetBackend(Backend backend) {
    PerLaunch<ClipboardState>().Desktop = std::move(backend);
}

}  // namespace zezavedi::Clipboard
