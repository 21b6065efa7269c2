// Counts what a thread allocates and the mutexes it locks while it is watched, as a signal handler may do
// neither. This program replaces the global allocation functions, `malloc` and its kin and the locks of
// POSIX mutexes to do so, and hands each call on to what it replaces, a sanitizer's functions among them.
#pragma once

namespace zezavedi::test {

/// Async-signal-safe, as a handler may watch itself.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    /// The allocations and locks on this thread since the watch began.
    int Count() const;

private:
    int _before;
};

}  // namespace zezavedi::test
