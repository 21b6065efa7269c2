// A smooth rounded rectangle that needs no picture file. Lengths are in the units of its object.
#pragma once

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace zezavedi {

struct Shadow {
    Color Tint = Color::Clear();
    Vec2 Offset{};
    /// How far the edge fades out to either side.
    float Blur = 0;

    bool operator==(const Shadow&) const = default;
};

/// The graphic's colour multiplies the fill and the outline, and its alpha the shadow too.
struct Shape {
    /// A radius that makes a circle of a square, and a pill of any other rectangle.
    static constexpr float Round = 1e6F;

    float Radius = 0;
    Color Fill = Color::White();
    /// With this, the fill runs from `Fill` at the top to this colour at the bottom.
    std::optional<Color> FillBottom;
    /// The outline lies inside the rectangle.
    float OutlineWidth = 0;
    Color Outline = Color::Clear();
    Shadow DropShadow;

    bool operator==(const Shape&) const = default;
};

}  // namespace zezavedi
