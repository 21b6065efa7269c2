// The home of all global state. It is made on first use and destroyed with the engine, latest first, so
// that a test can launch the game many times in one process. The only other mutable statics are the few
// atomics by which a signal handler, which may run as the launch ends, finds what it may still use.
#pragma once

#include <atomic>
#include <mutex>

namespace zezavedi {

namespace detail {

template <class T>
inline std::atomic<T*> launchInstance = nullptr;

std::recursive_mutex& LaunchStateMutex();
void AtLaunchEnd(void (*destroy)());
void DestroyLaunchState();

}  // namespace detail

/// This launch's one `T`. Getting it is safe from any thread; using it is `T`'s own affair.
template <class T>
T& PerLaunch() {
    if (T* existing = detail::launchInstance<T>.load(std::memory_order_acquire)) {
        return *existing;
    }
    const std::scoped_lock lock(detail::LaunchStateMutex());
    if (detail::launchInstance<T>.load() == nullptr) {
        detail::launchInstance<T> = new T();
        detail::AtLaunchEnd([] { delete detail::launchInstance<T>.exchange(nullptr); });
    }
    return *detail::launchInstance<T>;
}

/// This launch's `T` if it has been made and not yet destroyed, or null. It never makes one, and so a signal
/// handler may ask.
template <class T>
T* PerLaunchIfMade() {
    return detail::launchInstance<T>.load(std::memory_order_acquire);
}

}  // namespace zezavedi
