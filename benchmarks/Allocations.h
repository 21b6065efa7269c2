// Adds the number of heap allocations for each iteration to a benchmark's results.
#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace zezavedi {

/// Make one just before the loop. It counts the calling thread's allocations until it ends.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::uint64_t _before;
};

}  // namespace zezavedi
