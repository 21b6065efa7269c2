// How a text is set. Sizes are in the units of whatever shows it.
#pragma once

#include "engine/base/Geometry.h"

namespace zezavedi {

struct TextStyle {
    float FontSize = 32;
    bool Bold = false;
    bool Italic = false;
    /// A point of the rectangle, such as `Anchor::TopLeft`; the centre at first.
    Vec2 Alignment{0.5F, 0.5F};
    /// Whether lines break at the rectangle's width. A rectangle without width never breaks them.
    bool Wrap = true;
    /// Whether the tags b, i, u, color, size and link are obeyed. Other tags are drawn as they stand.
    bool Rich = false;
    /// Above 0, the text shrinks as far as this size to fit its rectangle.
    float MinFontSize = 0;
    /// A factor on the distance between lines, which is 1.25 times the font size.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace zezavedi
