#include "native/anr/Allocations.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

namespace zezavedi::test {
namespace {

// Plain and initialised to zero, so that reaching them neither allocates nor waits. Before the first watch
// they are not reached at all: the loader allocates before this thread's own variables are set up.
std::atomic<int> watches = 0;
thread_local int watchesOnThisThread = 0;
thread_local int counted = 0;

void CountIfWatched() {
    if (watches.load(std::memory_order_relaxed) > 0 && watchesOnThisThread > 0) {
        ++counted;
    }
}

/// What this program's functions hand their calls on to.
struct Replaced {
    void* (*Malloc)(std::size_t) = nullptr;
    void* (*Calloc)(std::size_t, std::size_t) = nullptr;
    void* (*Realloc)(void*, std::size_t) = nullptr;
    void (*Free)(void*) = nullptr;
    int (*MutexLock)(pthread_mutex_t*) = nullptr;
    int (*ReadLock)(pthread_rwlock_t*) = nullptr;
    int (*WriteLock)(pthread_rwlock_t*) = nullptr;
};

Replaced replaced;
std::atomic<bool> isFound = false;
std::atomic<bool> isFinding = false;

template <class Function>
void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// The first allocation comes before any other thread exists.
const Replaced& Next() {
    if (!isFound.load(std::memory_order_acquire)) {
        isFinding = true;
        Find(replaced.Malloc, "malloc");
        Find(replaced.Calloc, "calloc");
        Find(replaced.Realloc, "realloc");
        Find(replaced.Free, "free");
        Find(replaced.MutexLock, "pthread_mutex_lock");
        Find(replaced.ReadLock, "pthread_rwlock_rdlock");
        Find(replaced.WriteLock, "pthread_rwlock_wrlock");
        isFinding = false;
        isFound.store(true, std::memory_order_release);
    }
    return replaced;
}

/// Whatever the lookup itself allocates. It is never freed.
class Bootstrap {
public:
    void* Allocate(std::size_t size) {
        const std::size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        const std::size_t at = _used.fetch_add(rounded);
        return at + rounded <= _bytes.size() ? _bytes.data() + at : nullptr;
    }

    bool Holds(const void* memory) const {
        const auto* byte = static_cast<const unsigned char*>(memory);
        return byte >= _bytes.data() && byte < _bytes.data() + _bytes.size();
    }

private:
    alignas(std::max_align_t) std::array<unsigned char, 4096> _bytes{};
    std::atomic<std::size_t> _used = 0;
};

Bootstrap bootstrap;

}  // namespace

AllocationWatch::AllocationWatch() : _before(counted) {
    Next();
    ++watchesOnThisThread;
    ++watches;
}

AllocationWatch::~AllocationWatch() {
    --watches;
    --watchesOnThisThread;
}

int AllocationWatch::Count() const {
    return counted - _before;
}

}  // namespace zezavedi::test

using zezavedi::test::bootstrap;
using zezavedi::test::CountIfWatched;
using zezavedi::test::isFinding;
using zezavedi::test::Next;

extern "C" {

void* malloc(std::size_t size) {
    if (isFinding) {
        return bootstrap.Allocate(size);
    }
    CountIfWatched();
    return Next().Malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    if (isFinding) {
        // Never used before, and so zero.
        return bootstrap.Allocate(count * size);
    }
    CountIfWatched();
    return Next().Calloc(count, size);
}

void* realloc(void* memory, std::size_t size) {
    CountIfWatched();
    return Next().Realloc(memory, size);
}

void free(void* memory) {
    if (!bootstrap.Holds(memory)) {
        Next().Free(memory);
    }
}

int pthread_mutex_lock(pthread_mutex_t* mutex) {
    CountIfWatched();
    return Next().MutexLock(mutex);
}

int pthread_rwlock_rdlock(pthread_rwlock_t* lock) {
    CountIfWatched();
    return Next().ReadLock(lock);
}

int pthread_rwlock_wrlock(pthread_rwlock_t* lock) {
    CountIfWatched();
    return Next().WriteLock(lock);
}
}

// The forms that a sanitizer's own would otherwise pair with these; the others come in pairs of their own.
// `malloc` counts them.
void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return std::malloc(size == 0 ? 1 : size);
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
