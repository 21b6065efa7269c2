// A reference that reads as empty from the moment its target is destroyed, and throws when used empty.
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Owner.h"

namespace zezavedi {

[[noreturn]] void ThrowEmptyReference();

/// `T` derives from `Owner`; it may be incomplete where a `Ref<T>` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(target.Life()) {}
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifeline()) {}

    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) {
            ThrowEmptyReference();
        }
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

}  // namespace zezavedi
