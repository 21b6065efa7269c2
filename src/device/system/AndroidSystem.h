// The operating system's basic classes: its version, and the host activity with its UI thread and display.
#pragma once

#include <string_view>

namespace zezavedi::device {

class Phone;

/// Other stand-ins add what they need of the activity to this class.
inline constexpr std::string_view ActivityClassName = "android.app.Activity";

class AndroidSystem {
public:
    explicit AndroidSystem(Phone& phone);
};

}  // namespace zezavedi::device
