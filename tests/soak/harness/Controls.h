// The controls that a finger could press just now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace zezavedi::test {

struct Control {
    std::string Path;
    Vec2 Point;
};

/// Those that take input, and whose middle is on the screen with nothing over it.
std::vector<Control> ControlsInReach();

/// The control in reach that fits the earliest pattern. A pattern is the end of a path; `*` stands for
/// anything.
std::optional<Control> FindControl(const std::vector<std::string>& patterns);

/// What is written on the control that a press at this point would go to.
std::string CaptionAt(Vec2 point);

/// The scene and the controls in reach, for the message of a failure.
std::string DescribeScreen();

}  // namespace zezavedi::test
