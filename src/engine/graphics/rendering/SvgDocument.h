// The text of an SVG file, understood just far enough to tell its size and to give it another.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    /// Of a path's data, a part from one absolute move to the next, which does not depend on those before it,
    /// and the rows of the root's coordinates that its points span.
    struct Piece {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Top = 0;
        float Bottom = 0;
    };

    /// The data of a path whose pieces lie where they are written: in a band, those that come nowhere near
    /// it are left out. A band of a wide pattern otherwise parses and traces all of it, and takes about as
    /// long as a band twice its size.
    struct CuttablePath {
        std::size_t Begin = 0;
        std::size_t End = 0;
        std::vector<Piece> Pieces;
    };

    /// Found at the first band, since most drawings are never cut, and shared by the copies of the document.
    struct Cuts {
        std::once_flag Found;
        std::vector<CuttablePath> Paths;
        /// How far beyond its points a piece may paint, with its stroke, in the root's units.
        float Reach = 0;
    };

    SvgDocument() = default;

    void FindCuttablePaths(Cuts& cuts) const;

    /// All that follows the root's opening tag.
    std::string _content;
    std::shared_ptr<Cuts> _cuts = std::make_shared<Cuts>();
    /// The root's attributes, other than those of its size.
    std::string _attributes;
    Rect _viewBox;
    Vec2 _size{};
};

}  // namespace zezavedi
