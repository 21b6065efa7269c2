// The older plug-ins for logging and for sharing a text.
#pragma once

namespace zezavedi::device {

class Phone;

class OlderPlugins {
public:
    explicit OlderPlugins(Phone& phone);
};

}  // namespace zezavedi::device
