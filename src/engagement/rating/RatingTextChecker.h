// Tells whether a player's feedback is about ads.
#pragma once

#include <string_view>

namespace zezavedi::engagement::RatingTextChecker {

/// True if the text has a word for ads, in any letter case, with or without its last letter.
bool CheckText(std::string_view text);

}  // namespace zezavedi::engagement::RatingTextChecker
