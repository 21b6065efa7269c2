// How a type states its name, its fields or its members, once, for the codec, the asset loader and the
// debug pages. The macros go right after the type, at namespace scope, in the type's own namespace.
//
//     struct Score { int Points = 0; std::optional<std::string> Holder; };
//     ZZ_RECORD(Score, (), (Points, Holder));
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/description/Declarations.h"
#include "core/description/TypeInfo.h"
#include "core/description/TypeInfoBuilder.h"

namespace zezavedi {

/// The description of `T`. There is one for each type, so its address identifies the type.
template <class T>
const TypeInfo& TypeOf() {
    return detail::typeInfo<T>;
}

/// The member's name; of flags, the names joined by ", "; the number when it has no name.
template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumText(TypeOf<E>(), static_cast<std::int64_t>(value), ", ");
}

/// The member of that name.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    const Enumerator* found = FindEnumerator(TypeOf<E>(), name, letterCase);
    return found ? std::optional(static_cast<E>(found->Value)) : std::nullopt;
}

/// Every member, in the order of the description.
template <DescribedEnum E>
constexpr auto EnumValues() {
    std::array<E, detail::enumerators<E>.size()> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = static_cast<E>(detail::enumerators<E>[index].Value);
    }
    return values;
}

template <DescribedEnum E>
bool IsDefined(E value) {
    return FindEnumerator(TypeOf<E>(), static_cast<std::int64_t>(value)) != nullptr;
}

/// Whether `value` has every bit of `flag`.
template <DescribedEnum E>
constexpr bool HasFlag(E value, E flag) {
    return (value & flag) == flag;
}

}  // namespace zezavedi
