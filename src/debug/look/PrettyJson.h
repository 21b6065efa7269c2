// JSON laid out for people to read.
#pragma once

#include <string>

namespace zezavedi {

/// A text that is not JSON stays as it is.
std::string PrettyJson(const std::string& text);

}  // namespace zezavedi
