// The text of an SVG file, understood just far enough to tell its size and to give it another.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace zezavedi {

class SvgDocument {
public:
    /// Nothing unless there is a complete root element that has a size or a view box.
    static std::optional<SvgDocument> Parse(std::string text);

    Vec2 Size() const { return _size; }
    /// The text of the same drawing, filling that many pixels.
    std::string StretchedTo(glm::ivec2 size) const;
    /// The text of `rows` rows of that, from the row `top`.
    std::string BandOf(glm::ivec2 size, int top, int rows) const;

private:
    SvgDocument() = default;

    /// All that follows the root's opening tag.
    std::string _content;
    /// The root's attributes, other than those of its size.
    std::string _attributes;
    Rect _viewBox;
    Vec2 _size{};
};

}  // namespace zezavedi
