// What the phone itself says to the player. It speaks the phone's language, whichever the game is set to.
#pragma once

#include <string>
#include <string_view>

namespace zezavedi::device {

/// The entry of assets/phone/texts.json, with the game's name for "{0}" and the subject for "{1}". English
/// serves for a language that the entry lacks.
std::string SystemText(std::string_view key, std::string_view subject = {});

}  // namespace zezavedi::device
