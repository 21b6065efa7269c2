// Counts what a thread allocates with `new` while it is watched, as a signal handler must not. This program
// replaces the global allocation functions to do so.
#pragma once

namespace zezavedi::test {

/// Async-signal-safe, as a handler may watch itself.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    /// The allocations made on this thread since the watch began.
    int Count() const;

private:
    int _before;
};

}  // namespace zezavedi::test
