// The macros that describe a type, and the names that they declare.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace zezavedi {

/// Lets a declaration be found in the namespace of `T`, and for `T` alone: not for what derives from it.
template <class T>
struct TypeTag {};

struct Enumerator {
    template <class E>
    constexpr Enumerator(std::string_view name, E value)
        : Name(name), Value(static_cast<std::int64_t>(value)) {}

    std::string_view Name;
    std::int64_t Value;
};

template <class T>
concept NamedType = requires {
    DeclaredNameOf(TypeTag<T>{});
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && NamedType<T>;

/// A class that `ZZ_MODULE` names.
template <class T>
concept MarkedAsModule = requires {
    DeclaredAsModule(TypeTag<T>{});
};

/// The declared name, without namespace or enclosing type.
template <NamedType T>
constexpr std::string_view NameOf() {
    const std::string_view spelled = DeclaredNameOf(TypeTag<T>{});
    return spelled.substr(spelled.rfind(':') + 1);
}

/// The name given with `ZZ_FULL_NAME`, or else the declared name.
template <NamedType T>
constexpr std::string_view FullNameOf() {
    if constexpr (requires { DeclaredFullNameOf(TypeTag<T>{}); }) {
        return DeclaredFullNameOf(TypeTag<T>{});
    } else {
        return NameOf<T>();
    }
}

}  // namespace zezavedi

/// Declares only a name: for interfaces, modules and whatever else is named in logs and on pages.
#define ZZ_NAMED(Type)                                                                      \
    [[maybe_unused]] constexpr std::string_view DeclaredNameOf(::zezavedi::TypeTag<Type>) { \
        return #Type;                                                                       \
    }                                                                                       \
    static_assert(true)

/// `ZZ_NAMED` for a module class, which also marks it as one: a debug page can depend only on such a class.
#define ZZ_MODULE(Type)                                                            \
    [[maybe_unused]] constexpr void DeclaredAsModule(::zezavedi::TypeTag<Type>) {} \
    ZZ_NAMED(Type)

/// Besides one of the other macros: the qualified name, such as "Outer.Space.Type", that is stored or logged.
#define ZZ_FULL_NAME(Type, Text)                                                                \
    [[maybe_unused]] constexpr std::string_view DeclaredFullNameOf(::zezavedi::TypeTag<Type>) { \
        return Text;                                                                            \
    }                                                                                           \
    static_assert(true)

/// A type with its bases and its own public fields, each list in parentheses. `TypeKind` lists the field
/// types.
#define ZZ_RECORD(Type, Bases, Fields)         \
    BOOST_DESCRIBE_STRUCT(Type, Bases, Fields) \
    ZZ_NAMED(Type)

/// An enumeration of up to 52 members.
#define ZZ_ENUM(Type, ...)                 \
    BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__) \
    ZZ_NAMED(Type)

/// A longer enumeration: `ZZ_ENUM_TABLE(Land, {"AD", Land::AD}, {"AE", Land::AE})`.
#define ZZ_ENUM_TABLE(Type, ...)                                                       \
    [[maybe_unused]] constexpr auto DeclaredEnumeratorsOf(::zezavedi::TypeTag<Type>) { \
        return std::to_array<::zezavedi::Enumerator>({__VA_ARGS__});                   \
    }                                                                                  \
    ZZ_NAMED(Type)

/// An enumeration whose members are bits. It also gets the operators `|`, `&`, `^`, `~` and their
/// assignments.
#define ZZ_FLAGS(Type, ...)                                                          \
    ZZ_FLAGS_OPERATOR(Type, |)                                                       \
    ZZ_FLAGS_OPERATOR(Type, &)                                                       \
    ZZ_FLAGS_OPERATOR(Type, ^)                                                       \
    [[maybe_unused]] constexpr Type operator~(Type value) {                          \
        return static_cast<Type>(~static_cast<std::underlying_type_t<Type>>(value)); \
    }                                                                                \
    [[maybe_unused]] constexpr void DeclaredAsFlags(::zezavedi::TypeTag<Type>) {}    \
    ZZ_ENUM(Type, __VA_ARGS__)

#define ZZ_FLAGS_OPERATOR(Type, Op)                                                    \
    [[maybe_unused]] constexpr Type operator Op(Type left, Type right) {               \
        using Bits = std::underlying_type_t<Type>;                                     \
        return static_cast<Type>(static_cast<Bits>(left) Op static_cast<Bits>(right)); \
    }                                                                                  \
    [[maybe_unused]] constexpr Type& operator Op##=(Type& left, Type right) {          \
        return left = left Op right;                                                   \
    }
