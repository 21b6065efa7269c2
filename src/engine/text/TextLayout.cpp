/*
 * Measures every character once, on construction, and then breaks lines by adding up those
 * advances. `Arrange` stores the rectangle, the shrink factor and the block of lines that the
 * queries on positions read. Lines and advances stay unshrunk: breaking divides the rectangle's
 * width by the factor, and the queries multiply lengths by it. Heights in the rectangle grow
 * upwards, while line tops count downwards from the top of the block.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/backend/Fonts.h"

namespace zezavedi {
namespace {

constexpr float LineHeightInEms = 1.25F;
/// From the top of the line, as a share of its height. It puts capitals and digits in the middle.
constexpr float BaselineShare = 0.786F;
constexpr float TabInSpaces = 4;
/// A rectangle that was given the text's own size must hold it despite rounding.
constexpr float FitTolerance = 1.0001F;
constexpr int ShrinkSearchSteps = 8;
constexpr char32_t ZeroWidthSpace = 0x200B;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == ZeroWidthSpace;
}

/// Control codes, the soft hyphen, direction marks, variation selectors and the byte-order mark.
bool IsInvisible(char32_t code) {
    return code < ' ' || (code >= 0x7F && code <= 0x9F) || code == 0xAD ||
           (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// The tab is tested first because it is also a control code, which would get no width. A `next` of
// 0 counts as invisible and so turns kerning off.
float AdvanceInEms(char32_t code, char32_t next, Typeface face) {
    if (code == '\t') {
        return TabInSpaces * Fonts::Advance(' ', face);
    }
    if (IsInvisible(code)) {
        return 0;
    }
    const bool kerns = code != ' ' && next != ' ' && !IsInvisible(next);
    return Fonts::Advance(code, face) + (kerns ? Fonts::Kerning(code, next, face) : 0);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style)
    : _style(style), _text(ParseText(text, style)), _byteCount(text.size()) {
    const auto& characters = _text.Characters;
    _advances.reserve(characters.size());
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // Kerning applies only between characters that share a look; any obeyed tag between them
        // starts a new one and ends it.
        const bool joined =
            index + 1 < characters.size() && characters[index + 1].Look == characters[index].Look;
        const char32_t next = joined ? characters[index + 1].Code : 0;
        const TextLook& look = LookOf(index);
        _advances.push_back(look.Size * AdvanceInEms(characters[index].Code, next, look.Face));
    }
}

// Works before `Arrange`, as it reads only the text and the style. Text no wider than the width
// reuses the unwrapped size, and one other width is remembered at a time.
Vec2 TextLayout::SizeWithin(float width) const {
    if (!_unwrappedSize) {
        _unwrappedSize = BreakLines(0).Size;
    }
    if (width <= 0 || width >= _unwrappedSize->x) {
        return *_unwrappedSize;
    }
    if (!_wrappedSize || _wrappedSize->first != width) {
        _wrappedSize = {width, BreakLines(width).Size};
    }
    return _wrappedSize->second;
}

void TextLayout::Arrange(const Rect& area) {
    // Moving the rectangle keeps the lines, since only its size affects them. Even an empty text
    // has one line, so no lines means that this is the first call.
    const bool resized = _block.Lines.empty() || area.Size() != _area.Size();
    _area = area;
    if (resized) {
        // Reads `_area`, which must therefore be set by now.
        _shrink = LargestShrinkThatFits();
        _block = BreakLines(area.Width / _shrink);
    }
}

TextLayout::Block TextLayout::BreakLines(float width) const {
    const float limit =
        _style.Wrap && width > 0 ? width * FitTolerance : std::numeric_limits<float>::infinity();
    Block block;
    float top = 0;
    // Going as far as the size itself gives an empty text one line, and a text that ends in a line
    // feed an empty last line.
    for (std::size_t begin = 0; begin <= _advances.size();) {
        const Break found = FindBreak(begin, limit);
        Line line = MeasureLine(begin, found.End);
        line.Top = top;
        top += line.Height * _style.LineSpacing;
        block.Size = glm::max(block.Size, Vec2(line.Width, line.Top + line.Height));
        block.SplitsAWord = block.SplitsAWord || found.SplitsAWord;
        block.Lines.push_back(line);
        begin = found.Next;
    }
    return block;
}

// Takes characters until one with ink passes the limit, then goes back to the last chance to
// break. With a limit of 5 and advances of 1, "abc def" overflows at "e" and returns to the space:
// the line ends at 3 and the next begins at 4.
TextLayout::Break TextLayout::FindBreak(std::size_t begin, float limit) const {
    const auto& characters = _text.Characters;
    std::optional<Break> lastChance;
    std::size_t inkEnd = begin;
    float width = 0;
    for (std::size_t index = begin; index < characters.size(); ++index) {
        const char32_t code = characters[index].Code;
        width += _advances[index];
        if (code == '\n') {
            // Trailing spaces that hang over the limit are left out of the line, so they do not
            // widen it.
            return {width > limit ? inkEnd : index, index + 1};
        }
        if (IsSpace(code)) {
            if (inkEnd > begin) {
                lastChance = Break{inkEnd, index + 1};
            }
            continue;
        }
        // Spaces never get here, so they may hang over the edge. The first character is always
        // taken, which keeps `BreakLines` moving on, and one without width stays with the
        // character before it.
        if (width > limit && index > begin && _advances[index] > 0) {
            return lastChance.value_or(Break{index, index, true});
        }
        // A hyphen that opens a word is a minus sign, and stays with it.
        if (code == '-' && inkEnd == index && index > begin) {
            lastChance = Break{index + 1, index + 1};
        }
        inkEnd = index + 1;
    }
    return {width > limit ? inkEnd : characters.size(), characters.size() + 1};
}

TextLayout::Line TextLayout::MeasureLine(std::size_t begin, std::size_t end) const {
    Line line{.Begin = begin, .End = end};
    // An empty line is as high as the character at its start, such as its line feed, or as the
    // untagged look at the end of the text.
    float largestSize = begin < _advances.size() ? LookOf(begin).Size : _text.Looks.front().Size;
    for (std::size_t index = begin; index < end; ++index) {
        line.Width += _advances[index];
        largestSize = std::max(largestSize, LookOf(index).Size);
    }
    line.Height = largestSize * LineHeightInEms;
    return line;
}

// A split word counts as not fitting, so the text shrinks before a word is broken. A side of 0 or
// less sets no limit.
bool TextLayout::FitsAt(float shrink) const {
    const Block block = BreakLines(_area.Width / shrink);
    const auto within = [shrink](float length, float room) {
        return room <= 0 || length * shrink <= room * FitTolerance;
    };
    return !block.SplitsAWord && within(block.Size.x, _area.Width) && within(block.Size.y, _area.Height);
}

// Halves the range between the smallest factor and 1. For sizes 32 and 16 it tries 0.75 first,
// then 0.875 if that fits or 0.625 if not. The smallest factor is returned even if the text does
// not fit at it.
float TextLayout::LargestShrinkThatFits() const {
    if (_style.MinFontSize <= 0 || _style.MinFontSize >= _style.FontSize || FitsAt(1)) {
        return 1;
    }
    float small = _style.MinFontSize / _style.FontSize;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSearchSteps; ++step) {
        const float middle = (small + tooLarge) / 2;
        (FitsAt(middle) ? small : tooLarge) = middle;
    }
    return small;
}

// A block larger than the rectangle makes the difference negative, so centred text sticks out
// equally on both sides.
Rect TextLayout::Bounds() const {
    const Vec2 size = _block.Size * _shrink;
    const Vec2 corner = _area.Min() + (_area.Size() - size) * _style.Alignment;
    return {corner.x, corner.y, size.x, size.y};
}

// Each line is aligned across the rectangle by its own width, but its height follows from the
// block's top.
Rect TextLayout::BoxOf(const Line& line) const {
    const float width = line.Width * _shrink;
    return {_area.X + (_area.Width - width) * _style.Alignment.x,
            Bounds().Max().y - (line.Top + line.Height) * _shrink, width, line.Height * _shrink};
}

// The search starts at the second line, so a point above the block gives the first line and one
// below it the last. There must be at least one line.
std::size_t TextLayout::LineAt(float y) const {
    const float depth = (Bounds().Max().y - y) / _shrink;
    const auto below = std::partition_point(_block.Lines.begin() + 1, _block.Lines.end(),
                                            [depth](const Line& line) { return line.Top <= depth; });
    return static_cast<std::size_t>(below - _block.Lines.begin()) - 1;
}

// The looks pointed to belong to this layout, so the result must not outlive it.
std::vector<SetCharacter> TextLayout::CharactersIn(const Rect& window) const {
    // Accents and descenders reach a little beyond their line, so its neighbours count too.
    const std::size_t first = std::max<std::size_t>(LineAt(window.Max().y), 1) - 1;
    const std::size_t last = std::min(LineAt(window.Y) + 1, _block.Lines.size() - 1);
    std::vector<SetCharacter> found;
    for (std::size_t number = first; number <= last; ++number) {
        const Line& line = _block.Lines[number];
        const Rect box = BoxOf(line);
        Vec2 pen(box.X, box.Y + box.Height * (1 - BaselineShare));
        for (std::size_t index = line.Begin; index < line.End && pen.x < window.Max().x + box.Height;
             ++index) {
            const char32_t code = _text.Characters[index].Code;
            const TextLook& look = LookOf(index);
            const float advance = _advances[index] * _shrink;
            // Characters left of the window are skipped but still move the pen. The margin on
            // either side is one line height.
            if (pen.x + advance > window.X - box.Height) {
                found.push_back({IsSpace(code) || IsInvisible(code) ? 0 : code, &look, pen,
                                 look.Size * _shrink, advance});
            }
            pen.x += advance;
        }
    }
    return found;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    const Line& line = _block.Lines[LineAt(point.y)];
    const Rect box = BoxOf(line);
    // `LineAt` gives a line for any height, so points outside the text are turned away here.
    if (!box.Contains(point)) {
        return std::nullopt;
    }
    float right = box.X;
    for (std::size_t index = line.Begin; index < line.End; ++index) {
        right += _advances[index] * _shrink;
        if (point.x < right) {
            const auto link = LookOf(index).Link;
            return link ? std::optional(_text.Links[*link]) : std::nullopt;
        }
    }
    return std::nullopt;
}

// An index inside a tag or a character moves on to the next character. One among the spaces
// dropped at a break stays at the end of that line.
Rect TextLayout::CaretAt(std::size_t byteIndex) const {
    const auto below =
        std::partition_point(_block.Lines.begin() + 1, _block.Lines.end(),
                             [&](const Line& line) { return ByteIndexOf(line.Begin) <= byteIndex; });
    const Line& line = *(below - 1);
    Rect caret = BoxOf(line);
    caret.Width = 0;
    for (std::size_t index = line.Begin; index < line.End && ByteIndexOf(index) < byteIndex; ++index) {
        caret.X += _advances[index] * _shrink;
    }
    return caret;
}

// The nearer edge wins: for a character 10 wide at 100, 104 gives its own index and 105 goes on to
// the next.
std::size_t TextLayout::IndexAt(Vec2 point) const {
    const Line& line = _block.Lines[LineAt(point.y)];
    float left = BoxOf(line).X;
    for (std::size_t index = line.Begin; index < line.End; ++index) {
        const float advance = _advances[index] * _shrink;
        if (point.x < left + advance / 2) {
            return ByteIndexOf(index);
        }
        left += advance;
    }
    return ByteIndexOf(line.End);
}

// Accepts the position after the last character and gives the source's length, tags included.
std::size_t TextLayout::ByteIndexOf(std::size_t character) const {
    return character < _text.Characters.size() ? _text.Characters[character].ByteIndex : _byteCount;
}

}  // namespace zezavedi
