#include "native/anr/Allocations.h"

#include <cstdlib>
#include <new>

namespace zezavedi::test {
namespace {

// Plain and initialised to zero, so that reaching them neither allocates nor waits.
thread_local int watches = 0;
thread_local int allocations = 0;

void* Allocate(std::size_t size) noexcept {
    if (watches > 0) {
        ++allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

AllocationWatch::AllocationWatch() : _before(allocations) {
    ++watches;
}

AllocationWatch::~AllocationWatch() {
    --watches;
}

int AllocationWatch::Count() const {
    return allocations - _before;
}

}  // namespace zezavedi::test

// The forms that a sanitizer's own would otherwise pair with these; the others come in pairs of their own.
void* operator new(std::size_t size) {
    if (void* memory = zezavedi::test::Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return zezavedi::test::Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept {
    std::free(memory);
}
