// Reading and writing UTF-8, one character at a time.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the character at `index` and moves past it. Bytes that are not valid read as `Replacement`.
char32_t Next(std::string_view text, std::size_t& index);
void Append(std::string& text, char32_t code);

}  // namespace zezavedi::Utf8
