// The calls that the simulated phone has received, for a test to look at.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "device/phone/Journal.h"

namespace zezavedi::test {

/// A receiver is named with or without its package.
class PhoneCalls {
public:
    device::Journal::Observer Recorder();

    /// Each call as text, such as `show("Title",2,0.5,null,"<java.lang.Runnable>")`.
    std::vector<std::string> To(std::string_view receiver) const;
    /// The same, and forgets them.
    std::vector<std::string> Take(std::string_view receiver);
    /// The arguments of every call of this name. Objects among them are live: a test may call a proxy.
    std::vector<sdk::JavaArguments> Arguments(std::string_view receiver, std::string_view call) const;
    int Count(std::string_view receiver, std::string_view call) const;
    void Clear();

private:
    struct Entry {
        std::string Receiver;
        std::string Call;
        sdk::JavaArguments Arguments;
        std::string Text;
    };

    mutable std::recursive_mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace zezavedi::test
