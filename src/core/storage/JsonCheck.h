// A quick look at JSON text, for the usual case of text that is well-formed.
#pragma once

#include <string_view>

namespace zezavedi {

/// True only for strict JSON (no comments, nothing after the value, UTF-8) whose numbers all fit a double.
/// False may also mean that the text is merely unusual, with a byte order mark, an escaped surrogate, a
/// number of hundreds of digits or very deep nesting: a full parser then has the last word.
bool IsPlainWellFormedJson(std::string_view text);

}  // namespace zezavedi
