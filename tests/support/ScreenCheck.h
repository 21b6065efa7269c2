// Checks that a screen can be read and used.
#pragma once

#include <string>

namespace zezavedi::test {

/// Nothing under `root` may be clipped, show a key, or lie under the notch or under an ad of that height at
/// the bottom of the screen. With ZEZAVEDI_SCREENSHOTS set to a folder, it leaves VARIANT-ROOT.png there.
void CheckScreen(const std::string& root, float adDp, const std::string& variant);

}  // namespace zezavedi::test
