// Reading and writing UTF-8, one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool StartsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// Takes the first character off a text that is not empty. An invalid sequence reads as the replacement.
char32_t TakeCodePoint(std::string_view& text);
/// Half a surrogate pair is written as the replacement.
void AppendCodePoint(std::string& text, char32_t character);

}  // namespace zezavedi
