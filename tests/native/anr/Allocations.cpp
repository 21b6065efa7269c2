#include "native/anr/Allocations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <dlfcn.h>
#include <pthread.h>

namespace zezavedi::test {
namespace {

// What the replacements below reach is plain and initialised to zero, so that reaching it neither allocates
// nor waits, and they are never checked by a sanitizer: the loader and the sanitizer's own start call them
// before it is ready. So they use no function of the library either, which would be checked.
#define ZZ_UNCHECKED [[gnu::no_sanitize("address", "thread", "undefined")]]

int watches = 0;
thread_local int watchesOnThisThread = 0;
thread_local int counted = 0;

/// What this program's functions hand their calls on to.
struct Replaced {
    void* (*Malloc)(std::size_t);
    void* (*Calloc)(std::size_t, std::size_t);
    void* (*Realloc)(void*, std::size_t);
    void (*Free)(void*);
    int (*MutexLock)(pthread_mutex_t*);
    int (*ReadLock)(pthread_rwlock_t*);
    int (*WriteLock)(pthread_rwlock_t*);
};

Replaced replaced;
bool isFound = false;
bool isFinding = false;

/// Whatever looking them up allocates, which is never freed.
constexpr std::size_t BootstrapBytes = 4096;
alignas(std::max_align_t) unsigned char bootstrap[BootstrapBytes];
std::size_t bootstrapUsed = 0;

ZZ_UNCHECKED void CountIfWatched() {
    if (__atomic_load_n(&watches, __ATOMIC_RELAXED) > 0 && watchesOnThisThread > 0) {
        ++counted;
    }
}

// The first call comes before any other thread exists.
ZZ_UNCHECKED const Replaced& Next() {
    if (!__atomic_load_n(&isFound, __ATOMIC_ACQUIRE)) {
        __atomic_store_n(&isFinding, true, __ATOMIC_RELAXED);
        replaced.Malloc = reinterpret_cast<void* (*)(std::size_t)>(dlsym(RTLD_NEXT, "malloc"));
        replaced.Calloc = reinterpret_cast<void* (*)(std::size_t, std::size_t)>(dlsym(RTLD_NEXT, "calloc"));
        replaced.Realloc = reinterpret_cast<void* (*)(void*, std::size_t)>(dlsym(RTLD_NEXT, "realloc"));
        replaced.Free = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "free"));
        replaced.MutexLock =
            reinterpret_cast<int (*)(pthread_mutex_t*)>(dlsym(RTLD_NEXT, "pthread_mutex_lock"));
        replaced.ReadLock =
            reinterpret_cast<int (*)(pthread_rwlock_t*)>(dlsym(RTLD_NEXT, "pthread_rwlock_rdlock"));
        replaced.WriteLock =
            reinterpret_cast<int (*)(pthread_rwlock_t*)>(dlsym(RTLD_NEXT, "pthread_rwlock_wrlock"));
        __atomic_store_n(&isFinding, false, __ATOMIC_RELAXED);
        __atomic_store_n(&isFound, true, __ATOMIC_RELEASE);
    }
    return replaced;
}

/// Never used before, and so zero.
ZZ_UNCHECKED void* AllocateToBootstrap(std::size_t size) {
    const std::size_t rounded = (size + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    const std::size_t at = __atomic_fetch_add(&bootstrapUsed, rounded, __ATOMIC_RELAXED);
    return at + rounded <= BootstrapBytes ? bootstrap + at : nullptr;
}

ZZ_UNCHECKED bool IsInBootstrap(const void* memory) {
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    const auto begin = reinterpret_cast<std::uintptr_t>(bootstrap);
    return address >= begin && address < begin + BootstrapBytes;
}

}  // namespace

AllocationWatch::AllocationWatch() : _before(counted) {
    Next();
    ++watchesOnThisThread;
    __atomic_fetch_add(&watches, 1, __ATOMIC_RELAXED);
}

AllocationWatch::~AllocationWatch() {
    __atomic_fetch_sub(&watches, 1, __ATOMIC_RELAXED);
    --watchesOnThisThread;
}

int AllocationWatch::Count() const {
    return counted - _before;
}

}  // namespace zezavedi::test

using zezavedi::test::AllocateToBootstrap;
using zezavedi::test::CountIfWatched;
using zezavedi::test::isFinding;
using zezavedi::test::IsInBootstrap;
using zezavedi::test::Next;

extern "C" {

ZZ_UNCHECKED void* malloc(std::size_t size) {
    if (__atomic_load_n(&isFinding, __ATOMIC_RELAXED)) {
        return AllocateToBootstrap(size);
    }
    CountIfWatched();
    return Next().Malloc(size);
}

ZZ_UNCHECKED void* calloc(std::size_t count, std::size_t size) {
    if (__atomic_load_n(&isFinding, __ATOMIC_RELAXED)) {
        return AllocateToBootstrap(count * size);
    }
    CountIfWatched();
    return Next().Calloc(count, size);
}

ZZ_UNCHECKED void* realloc(void* memory, std::size_t size) {
    CountIfWatched();
    return Next().Realloc(memory, size);
}

ZZ_UNCHECKED void free(void* memory) {
    if (!IsInBootstrap(memory)) {
        Next().Free(memory);
    }
}

ZZ_UNCHECKED int pthread_mutex_lock(pthread_mutex_t* mutex) {
    CountIfWatched();
    return Next().MutexLock(mutex);
}

ZZ_UNCHECKED int pthread_rwlock_rdlock(pthread_rwlock_t* lock) {
    CountIfWatched();
    return Next().ReadLock(lock);
}

ZZ_UNCHECKED int pthread_rwlock_wrlock(pthread_rwlock_t* lock) {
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
