// Base64 with the standard alphabet, padded, without line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zezavedi::Base64 {

std::string Encode(std::string_view bytes);
/// White space is skipped. Nothing, when the text is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace zezavedi::Base64
