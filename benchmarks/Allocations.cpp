/*
 * Replaces the global operator new and delete with versions over malloc and free that add one to a
 * per-thread count; an AllocationCounter keeps the count from its construction and reports the
 * rise when it is destroyed.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be taken here for exhausted memory.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    operator delete(memory);
}

namespace zezavedi {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto counted = static_cast<double>(allocations - _before);
    _state.counters["allocations"] = benchmark::Counter(counted, benchmark::Counter::kAvgIterations);
}

}  // namespace zezavedi
