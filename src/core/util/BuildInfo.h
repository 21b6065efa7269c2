// The framework's version and the build's number, from two shipped texts. Main thread only.
#pragma once

#include <string>

namespace zezavedi {

namespace FrameworkVersion {

/// Empty when the text is missing.
std::string Get();

}  // namespace FrameworkVersion

namespace BuildNumber {

/// 0 when the text is missing or is not a number, which is logged once.
int GetBuildNumber();

}  // namespace BuildNumber

}  // namespace zezavedi
