// The plug-in that knows the phone's other applications: those that the profile lists as installed.
#pragma once

namespace zezavedi::device {

class Phone;

class InstalledApps {
public:
    explicit InstalledApps(Phone& phone);
};

}  // namespace zezavedi::device
