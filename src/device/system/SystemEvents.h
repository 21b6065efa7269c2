// What happens to the phone while the game runs, at the times that the profile states.
//
//     "events": [
//       { "at": 5, "network": "none" },
//       { "at": 20, "memoryUsage": "critical", "lowMemory": true },
//       { "at": 30, "orientation": "landscapeLeft" }
//     ]
#pragma once

#include "engine/base/Event.h"

namespace zezavedi::device {

class Phone;
class Section;

class SystemEvents : public Owner {
public:
    explicit SystemEvents(Phone& phone);

private:
    void Schedule(const Section& event);

    Phone& _phone;
};

}  // namespace zezavedi::device
