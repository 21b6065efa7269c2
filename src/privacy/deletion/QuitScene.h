// The scene that is left when the account has been deleted. All that it offers is to quit.
#pragma once

#include <string_view>

namespace zezavedi::privacy {

inline constexpr std::string_view QuitSceneName = "QuitApp";

void BuildQuitScene();

}  // namespace zezavedi::privacy
