// Sums that stop at the limits of their type, for counters whose stored values may be anything.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace zezavedi {

template <std::signed_integral T>
constexpr void AddSaturating(T& total, std::type_identity_t<T> amount) {
    if (__builtin_add_overflow(total, amount, &total)) {
        total = amount < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
}

}  // namespace zezavedi
