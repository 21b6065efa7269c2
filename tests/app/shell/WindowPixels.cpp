/*
 * Opens a connection of its own to the display for each call, asks for the window's size and
 * fetches a single pixel at half its width and height. A failure to connect or to get the image
 * ends in an exception.
 */
#include "app/shell/WindowPixels.h"

#include <memory>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zezavedi::test {

std::uint32_t MiddleOf(const std::string& displayName, unsigned long window) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()),
                                                              XCloseDisplay);
    if (!display) {
        throw std::runtime_error("Cannot open the display " + displayName);
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display.get(), window, &attributes);
    XImage* image = XGetImage(display.get(), window, attributes.width / 2, attributes.height / 2, 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("Cannot read the window");
    }
    // The display's pixels are 0xRRGGBB, as an X server of 24 bits keeps them.
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFFUL);
    // No smart pointer holds the image, so it is freed by hand once the pixel has been copied out.
    XDestroyImage(image);
    return pixel;
}

}  // namespace zezavedi::test
