// The kind of text that a field is for, which decides what can be typed into it.
#pragma once

namespace zezavedi {

enum class ContentType { Standard, IntegerNumber, DecimalNumber };

}  // namespace zezavedi
