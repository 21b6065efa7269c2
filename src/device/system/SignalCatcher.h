// The runtime's thread that waits for SIGQUIT. A real one writes stack traces; this one journals the signal.
#pragma once

#include <atomic>
#include <thread>

namespace zezavedi::device {

class Phone;

class SignalCatcher {
public:
    /// Returns once the thread waits, so that a search finds it ready.
    explicit SignalCatcher(Phone& phone);
    ~SignalCatcher();

private:
    void Run(Phone& phone);

    std::atomic<int> _threadId = 0;
    std::atomic<bool> _stopped = false;
    std::thread _thread;
};

}  // namespace zezavedi::device
