#include "engine/text/Utf8.h"

#include <array>
#include <cstdint>

#include <unicode/utf8.h>

namespace zezavedi::Utf8 {

char32_t Next(std::string_view text, std::size_t& index) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 code = 0;
    U8_NEXT_OR_FFFD(bytes, index, text.size(), code);
    return static_cast<char32_t>(code);
}

void Append(std::string& text, char32_t code) {
    std::array<char, U8_MAX_LENGTH> bytes{};
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, code);
    text.append(bytes.data(), length);
}

}  // namespace zezavedi::Utf8
