// Reads what a window shows, on a display that keeps no other copy of it.
#pragma once

#include <cstdint>
#include <string>

namespace zezavedi::test {

/// The colour, as 0xRRGGBB, of the pixel in the middle of the window.
std::uint32_t MiddleOf(const std::string& displayName, unsigned long window);

}  // namespace zezavedi::test
