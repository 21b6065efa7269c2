/*
 * Reads and writes single code points with ICU's macros, putting the replacement character in
 * place of what is invalid.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdint>

#include <unicode/utf8.h>

namespace zezavedi {

char32_t TakeCodePoint(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t length = std::min<std::size_t>(text.size(), U8_MAX_LENGTH);
    std::size_t taken = 0;
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(bytes, taken, length, character);
    text.remove_prefix(taken);
    return static_cast<char32_t>(character);
}

void AppendCodePoint(std::string& text, char32_t character) {
    // Must come first, as the unsafe macro below checks nothing and expects a valid code point.
    if (U_IS_SURROGATE(character) || character > 0x10FFFF) {
        character = ReplacementCharacter;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

}  // namespace zezavedi
