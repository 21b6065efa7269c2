// Sets a text in a rectangle: breaks its lines, shrinks it to fit, and knows where each character is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/RichText.h"

namespace zezavedi {

/// A character in its place. Lengths are those of the rectangle.
struct SetCharacter {
    /// 0 for one that leaves no ink.
    char32_t Code = 0;
    const TextLook* Look = nullptr;
    /// On the baseline.
    Vec2 Origin{};
    float Size = 0;
    float Advance = 0;
};

class TextLayout {
public:
    TextLayout(std::string_view text, const TextStyle& style);

    /// The size that the unshrunk text takes when it wraps at a width; 0 stands for any width.
    Vec2 SizeWithin(float width) const;

    /// Must come before the queries below. It is cheap unless the rectangle's size has changed.
    void Arrange(const Rect& area);

    /// The factor, 1 at most, by which the text was made to fit.
    float Shrink() const { return _shrink; }
    int LineCount() const { return static_cast<int>(_block.Lines.size()); }
    Rect Bounds() const;
    /// Those that may reach into the window; the time taken does not grow with the lines outside it.
    std::vector<SetCharacter> CharactersIn(const Rect& window) const;

    std::optional<std::string> LinkAt(Vec2 point) const;
    Rect CaretAt(std::size_t byteIndex) const;
    std::size_t IndexAt(Vec2 point) const;

private:
    /// Lengths are unshrunk, and `Top` counts down from the top of the block.
    struct Line {
        std::size_t Begin = 0;
        /// Before the line feed or the spaces at which the line broke.
        std::size_t End = 0;
        float Width = 0;
        float Top = 0;
        float Height = 0;
    };

    struct Block {
        std::vector<Line> Lines;
        Vec2 Size{};
        bool SplitsAWord = false;
    };

    struct Break {
        std::size_t End = 0;
        /// Where the next line begins; past the text when there is none.
        std::size_t Next = 0;
        bool SplitsAWord = false;
    };

    Block BreakLines(float width) const;
    Break FindBreak(std::size_t begin, float limit) const;
    Line MeasureLine(std::size_t begin, std::size_t end) const;
    bool FitsAt(float shrink) const;
    float LargestShrinkThatFits() const;

    Rect BoxOf(const Line& line) const;
    std::size_t LineAt(float y) const;
    std::size_t ByteIndexOf(std::size_t character) const;
    const TextLook& LookOf(std::size_t character) const {
        return _text.Looks[_text.Characters[character].Look];
    }

    TextStyle _style;
    StyledText _text;
    std::size_t _byteCount;
    /// For each character, unshrunk, with the kerning towards the next.
    std::vector<float> _advances;

    /// Nested layouts ask several times for the size without a limit, and for that within one width.
    mutable std::optional<Vec2> _unwrappedSize;
    mutable std::optional<std::pair<float, Vec2>> _wrappedSize;

    Rect _area;
    float _shrink = 1;
    Block _block;
};

}  // namespace zezavedi
