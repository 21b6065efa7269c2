/*
 * Runs a thread that blocks SIGQUIT, waits for it with sigwait and reports each arrival to the
 * phone. The constructor returns when the thread is seen waiting or the time is up, and the
 * destructor wakes the thread with the same signal to end it.
 */
#include "device/system/SignalCatcher.h"

#include <csignal>

#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include "device/Phone.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace zezavedi::device {
namespace {

constexpr auto LongestWaitForTheThread = std::chrono::milliseconds(200);
/// The system's few lines on a thread, which tell no size of their own.
constexpr std::size_t LargestStatusBytes = 64 << 10;

/// While a thread is inside `sigwait`, the kernel reports the awaited signal as not blocked.
bool IsWaitingForQuit(int threadId) {
    constexpr std::string_view Label = "SigBlk:\t";
    const std::string status =
        Files::Read(fmt::format("/proc/self/task/{}/status", threadId), LargestStatusBytes).value_or("");
    const std::size_t mask = status.find(Label);
    // Signal n is bit n - 1 of the hexadecimal mask. SIGQUIT is 3, so a mask ending in 4 means
    // blocked and not yet waiting. An unreadable status counts as waiting, which ends the poll.
    return mask == std::string::npos ||
           (std::stoull(status.substr(mask + Label.size()), nullptr, 16) & (1U << (SIGQUIT - 1))) == 0;
}

}  // namespace

// The thread is the last member declared, so the two atomics it uses exist before it starts.
SignalCatcher::SignalCatcher(Phone& phone) : _thread([this, &phone] { Run(phone); }) {
    _threadId.wait(0);
    const auto deadline = std::chrono::steady_clock::now() + LongestWaitForTheThread;
    while (!IsWaitingForQuit(_threadId) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

SignalCatcher::~SignalCatcher() {
    _stopped = true;
    // The flag has to be set first: the woken thread then leaves its loop without reporting this
    // signal.
    pthread_kill(_thread.native_handle(), SIGQUIT);
    _thread.join();
}

void SignalCatcher::Run(Phone& phone) {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGQUIT);
    // sigwait needs the signal blocked, or its default action would end the process.
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);
    // Linux allows 15 characters for a thread name; this one has 14.
    pthread_setname_np(pthread_self(), "Signal Catcher");
    // Published after the mask and the name, so both are in place when the constructor stops
    // waiting for the id.
    _threadId = gettid();
    _threadId.notify_one();

    for (int signal = 0; sigwait(&quit, &signal) == 0 && !_stopped;) {
        Guarded([&] { phone.Receive("SignalCatcher", "SIGQUIT"); });
    }
}

}  // namespace zezavedi::device
