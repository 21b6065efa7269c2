// Handing a URL to whatever opens it outside the program. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace zezavedi::Links {

using Handler = std::function<void(const std::string& url)>;

/// Passes the URL to the device. Without a handler nothing is opened.
void Open(const std::string& url);

/// For the device.
void SetHandler(Handler handler);

/// Starts the desktop's opener with an http, https or mailto URL as its one argument; no shell sees it.
/// False for any other URL, and if there is no opener.
bool OpenOnDesktop(const std::string& url);

}  // namespace zezavedi::Links
