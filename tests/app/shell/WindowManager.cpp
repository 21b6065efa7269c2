/*
 * Asks a window to close by message, as a window manager does, so that its program can end by
 * itself.
 */
#include "app/shell/WindowManager.h"

#include <stdexcept>

#include <X11/Xlib.h>

namespace zezavedi::test {

void AskWindowToClose(const std::string& displayName, unsigned long window) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (display == nullptr) {
        throw std::runtime_error("Cannot open the display " + displayName);
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the connection also flushes it, so the event is sent without a flush of its own.
    XCloseDisplay(display);
}

}  // namespace zezavedi::test
