// The plug-in that shows notices, questions and text prompts. The back key does not dismiss them, so each
// one answers exactly once.
#pragma once

namespace zezavedi::device {

class Phone;

class AlertPlugin {
public:
    explicit AlertPlugin(Phone& phone);
};

}  // namespace zezavedi::device
