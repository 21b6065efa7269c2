// Boxes that are drawn over everything else and last for one frame: ask again in every update to keep one.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

struct ImmediateBox {
    /// In screen pixels, from the bottom left.
    Rect Area;
    Color Fill = Color::Clear();
    std::string Text;
    Color TextColor = Color::White();
    float FontSize = 32;

    bool operator==(const ImmediateBox&) const = default;
};

namespace ImmediateBoxes {

void Draw(ImmediateBox box);
/// The boxes of the last finished frame.
const std::vector<ImmediateBox>& Shown();

}  // namespace ImmediateBoxes

}  // namespace zezavedi
