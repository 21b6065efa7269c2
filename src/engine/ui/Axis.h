// The two directions in which widgets are laid out and scrolled.
#pragma once

#include <array>

namespace zezavedi {

/// It converts to the index of a vector's component.
enum Axis : int { AxisX = 0, AxisY = 1 };

inline constexpr std::array BothAxes{AxisX, AxisY};

}  // namespace zezavedi
