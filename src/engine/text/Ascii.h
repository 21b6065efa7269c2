// Letters, digits and numbers in ASCII, read the same in every locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace zezavedi::Ascii {

constexpr bool IsDigit(char symbol) {
    return symbol >= '0' && symbol <= '9';
}

constexpr bool IsLetter(char symbol) {
    return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
}

constexpr bool IsLetterOrDigit(char symbol) {
    return IsLetter(symbol) || IsDigit(symbol);
}

/// Nothing unless the whole text is one number that the type can hold. `format` is a base or a notation.
template <class Number, class... Format>
std::optional<Number> ToNumber(std::string_view text, Format... format) {
    Number number{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, format...);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

}  // namespace zezavedi::Ascii
