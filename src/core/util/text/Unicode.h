// UTF-8 texts seen as characters, and as the UTF-16 code units in which platforms count lengths.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/Utf8.h"

namespace zezavedi {

/// With every invalid sequence replaced.
std::string ToValidUtf8(std::string_view bytes);

std::size_t Utf16Length(std::string_view text);
/// The longest start of the text that has at most that many code units; no character is cut in half.
std::string TruncateUtf16(std::string_view text, std::size_t maxLength);

}  // namespace zezavedi
