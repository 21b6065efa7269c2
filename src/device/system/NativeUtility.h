// The plug-in classes that tell the game about the device, and the system's own preference files.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "device/phone/Section.h"

namespace zezavedi::device {

class Phone;

/// The profile's "systemPreferences" holds an object for each file. A removal lasts for the launch.
class NativeUtility {
public:
    explicit NativeUtility(Phone& phone);

private:
    /// Empty once the key has been removed.
    Section FileWith(const std::string& file, const std::string& key);

    const Section _preferenceFiles;
    std::mutex _mutex;
    std::set<std::pair<std::string, std::string>> _removed;
};

}  // namespace zezavedi::device
