// A value of exactly one of two types, chosen when it is made.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/description/ValueView.h"

namespace zezavedi {

namespace detail {

/// A lambda without captures can be dereferenced too, but is never absent.
template <class T>
concept Nullable = !std::is_empty_v<T> && requires(const T& value) {
    *value;
    !value;
};

}  // namespace detail

template <class T1, class T2>
class OneOf {
public:
    /// Holds nothing, and cannot be matched.
    OneOf() = default;
    /// A null pointer or an empty optional value throws `std::invalid_argument`.
    OneOf(T1 value) : _value(std::in_place_index<1>, RequirePresent(std::move(value))) {}
    OneOf(T2 value) : _value(std::in_place_index<2>, RequirePresent(std::move(value))) {}

    /// Also true for a base of the held type.
    template <class T>
    bool Is() const {
        return Find<T>() != nullptr;
    }

    template <class T>
    const T& As() const {
        if (!Is<T>()) {
            throw std::logic_error("Value is not of type " + std::string(TypeOf<T>().Name) + ".");
        }
        return *Find<T>();
    }

    template <class OnFirst, class OnSecond>
    auto Match(const OnFirst& onFirst, const OnSecond& onSecond) const {
        if (IsAbsent(onFirst) || IsAbsent(onSecond)) {
            throw std::invalid_argument("Value cannot be null.");
        }
        if (_value.index() == 0) {
            throw std::logic_error("Invalid OneOf state.");
        }
        return _value.index() == 1 ? onFirst(std::get<1>(_value)) : onSecond(std::get<2>(_value));
    }

    std::string ToString() const {
        const auto text = [](const auto& value) { return ValueView::Of(value).ToString(); };
        return _value.index() == 0 ? "null" : Match(text, text);
    }

private:
    template <class T>
    static bool IsAbsent(const T& value) {
        if constexpr (detail::Nullable<T> || detail::isInstanceOf<T, std::function>) {
            return !value;
        } else {
            return false;
        }
    }

    template <class T>
    static T RequirePresent(T value) {
        if (IsAbsent(value)) {
            throw std::invalid_argument("Value cannot be null: value");
        }
        return value;
    }

    template <class T>
    const T* Find() const {
        return std::visit(
            []<class Held>(const Held& held) -> const T* {
                if constexpr (std::is_convertible_v<const Held*, const T*>) {
                    return &held;
                } else {
                    return nullptr;
                }
            },
            _value);
    }

    std::variant<std::monostate, T1, T2> _value;
};

}  // namespace zezavedi
