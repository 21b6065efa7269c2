// The names under which an enumeration's members are reported and serialized.
//
// An enumeration gives members other names by declaring, beside itself, a table of them:
//
//     constexpr auto AnalyticsTagsOf(TypeTag<Shop>) {
//         return std::to_array<Enumerator>({{"IAP", Shop::Coins}});
//     }
//
// `SerializedNamesOf` does the same for `GetName`.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/description/Description.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi::game {

template <DescribedEnum E>
std::optional<std::string> NameIn(std::span<const Enumerator> table, E value) {
    for (const Enumerator& entry : table) {
        if (entry.Value == static_cast<std::int64_t>(value)) {
            return std::string(entry.Name);
        }
    }
    return std::nullopt;
}

namespace AnalyticsNameStringExtension {

/// The member's tag as it is written, or else its name in lower case.
template <DescribedEnum E>
std::string GetAnalyticsName(E value) {
    std::optional<std::string> tag;
    if constexpr (requires { AnalyticsTagsOf(TypeTag<E>{}); }) {
        tag = NameIn(AnalyticsTagsOf(TypeTag<E>{}), value);
    }
    return tag.value_or(ToLower(EnumName(value)));
}

}  // namespace AnalyticsNameStringExtension

namespace AttributesHelper {

template <DescribedEnum E>
std::string GetName(E value) {
    std::optional<std::string> serialized;
    if constexpr (requires { SerializedNamesOf(TypeTag<E>{}); }) {
        serialized = NameIn(SerializedNamesOf(TypeTag<E>{}), value);
    }
    return serialized.value_or(EnumName(value));
}

}  // namespace AttributesHelper

}  // namespace zezavedi::game
