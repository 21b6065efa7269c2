/*
 * Splits an SVG text into its root's size, view box and other attributes and the content behind
 * them, and writes it out again for a given pixel size, whole or as a band of rows. Parse does the
 * splitting with plain text searches, not an XML parser. The first band that is not the whole
 * drawing has FindCuttablePaths scan the content once, with PathReader finding the rows that each
 * piece of a path spans; BandOf then leaves out pieces too far away to show. Where the scan meets
 * something it cannot bound, it leaves that path or the whole drawing uncut. The cuts are offsets
 * into _content, which must therefore stay unchanged.
 */
#include "engine/graphics/rendering/SvgDocument.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zezavedi {
namespace {

constexpr std::string_view RootOpening = "<svg";
constexpr std::string_view Blanks = " \t\r\n";

// Views into the tag's text, valid only as long as that text. Whole includes the blanks before the
// name, so several can be appended one after another as they are.
struct Attribute {
    std::string_view Name;
    std::string_view Value;
    std::string_view Whole;
};

/// Takes the first attribute off the front of a tag.
std::optional<Attribute> TakeAttribute(std::string_view& tag) {
    const std::size_t name = tag.find_first_not_of(Blanks);
    const std::size_t open = tag.find_first_of("\"'");
    // The value ends at the same kind of quote that opened it, so the apostrophe in "it's" does
    // not end it.
    const std::size_t close = open == std::string_view::npos ? open : tag.find(tag[open], open + 1);
    // Nothing is taken off the tag here, and the callers' loops end. The slash that is left of a
    // self-closing tag ends them this way too.
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const Attribute attribute{tag.substr(name, tag.find_first_of("= \t\r\n", name) - name),
                              tag.substr(open + 1, close - open - 1), tag.substr(0, close + 1)};
    tag.remove_prefix(close + 1);
    return attribute;
}

/// The numbers at the start of a list; a unit ends it.
std::vector<float> NumbersIn(std::string_view list) {
    std::vector<float> numbers;
    while (true) {
        // The search gives npos when only separators are left, hence the bound. Reading then fails
        // on the empty rest and ends the loop.
        list.remove_prefix(std::min(list.find_first_not_of(", \t\r\n"), list.size()));
        float number = 0;
        const auto result = std::from_chars(list.data(), list.data() + list.size(), number);
        if (result.ec != std::errc()) {
            return numbers;
        }
        numbers.push_back(number);
        list.remove_prefix(static_cast<std::size_t>(result.ptr - list.data()));
    }
}

// "24px" gives 24. A percentage has no size of its own and gives 0, as does a value without a
// number, which lets Parse fall back on the view box.
float LengthIn(std::string_view value) {
    const std::vector<float> numbers = NumbersIn(value);
    return numbers.empty() || value.ends_with('%') ? 0 : numbers.front();
}

/// What places a piece of a path elsewhere than its points say, or paints beyond them by more than its
/// stroke: a drawing with any of them is never cut.
constexpr std::string_view Displacing[] = {"transform", "<use",   "<symbol",    "<pattern", "<clipPath",
                                           "<mask",     "marker", "miterlimit", "<style",   "filter",
                                           "<text",     "<image", "href"};

/// A gradient spans the box of the shape that it fills unless it is set in the root's coordinates, and the
/// box of a path that is cut is not the path's.
bool HasGradientOfABox(std::string_view content) {
    for (const std::string_view opening : {"<linearGradient", "<radialGradient"}) {
        for (std::size_t at = content.find(opening); at != std::string_view::npos;
             at = content.find(opening, at + 1)) {
            const std::string_view tag = content.substr(at, content.find('>', at) - at);
            // Only these exact spellings count. With blanks around the equals sign, the gradient
            // is taken for one that spans a box, which costs speed but not correctness.
            if (tag.find("gradientUnits=\"userSpaceOnUse\"") == std::string_view::npos &&
                tag.find("gradientUnits='userSpaceOnUse'") == std::string_view::npos) {
                return true;
            }
        }
    }
    return false;
}

constexpr std::string_view StrokeWidth = "stroke-width";
constexpr float DefaultStrokeWidth = 1;
/// A mitred join reaches out by up to twice the stroke's width, at the default limit.
constexpr float JoinReach = 2;

/// The widest stroke that the drawing names, or nothing when one of them is not a plain number.
std::optional<float> WidestStroke(std::string_view content) {
    // Starts at the width of a stroke that names none, so a drawing whose widest is 0.5 still
    // gives 1.
    float widest = DefaultStrokeWidth;
    for (std::size_t at = content.find(StrokeWidth); at != std::string_view::npos;
         at = content.find(StrokeWidth, at + 1)) {
        // The name is found in attributes and in inline styles alike, so an equals sign, a colon
        // and quotes are all skipped before the number.
        std::string_view value = content.substr(at + StrokeWidth.size());
        value.remove_prefix(std::min(value.find_first_not_of("=:\"' \t\r\n"), value.size()));
        float width = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
        const std::string_view rest = value.substr(static_cast<std::size_t>(end - value.data()));
        // "2", "2px" and "2;" pass. "2em", "5%" and "inherit" do not, as their width in the root's
        // units is not known here.
        if (error != std::errc() ||
            !(rest.empty() || rest.starts_with("px") ||
              std::string_view("\"'; \t\r\n").find(rest.front()) != std::string_view::npos)) {
            return std::nullopt;
        }
        widest = std::max(widest, width);
    }
    return widest;
}

/// The rows that a piece of a path spans, in the root's coordinates.
struct Span {
    // The limits start the wrong way round, so that the first row reached sets both.
    float Top = std::numeric_limits<float>::max();
    float Bottom = std::numeric_limits<float>::lowest();
};

/// Reads a path's data, command by command, keeping track of the rows that its points span.
class PathReader {
public:
    // Keeps a view, so the text must outlive the reader.
    explicit PathReader(std::string_view data) : _data(data) {}

    /// The pieces, each from an absolute move; nothing when the data does not begin with one, or cannot be
    /// read to its end. A piece with an arc spans every row, being harder to bound.
    std::optional<std::vector<std::pair<std::size_t, Span>>> Pieces() {
        std::vector<std::pair<std::size_t, Span>> pieces;
        SkipSeparators();
        if (_at == _data.size() || _data[_at] != 'M') {
            return std::nullopt;
        }
        while (SkipSeparators(), _at < _data.size()) {
            const char command = _data[_at];
            // Only an absolute move starts a piece, since what follows it does not depend on the
            // points before. A relative one stays in the running piece, or leaving that out would
            // shift it. "M0 0L4 8M0 20h5" gives a piece at offset 0 over rows 0 to 8, and one at
            // offset 8 over row 20 alone.
            if (command == 'M') {
                pieces.emplace_back(_at, Span());
            }
            ++_at;
            // Set anew for each command, because adding a piece may move the vector's elements.
            _span = &pieces.back().second;
            if (!Read(command)) {
                return std::nullopt;
            }
        }
        return pieces;
    }

private:
    void SkipSeparators() { _at = std::min(_data.find_first_not_of(", \t\r\n", _at), _data.size()); }

    std::optional<float> Number() {
        SkipSeparators();
        // std::from_chars reads a minus but not a plus, so a plus is stepped over first.
        if (_at < _data.size() && _data[_at] == '+') {
            ++_at;
        }
        float number = 0;
        const auto [end, error] = std::from_chars(_data.data() + _at, _data.data() + _data.size(), number);
        if (error != std::errc()) {
            return std::nullopt;
        }
        _at = static_cast<std::size_t>(end - _data.data());
        return number;
    }

    // Tells a further set of coordinates for the same command from the letter of the next one,
    // without taking anything.
    bool HasNumber() {
        SkipSeparators();
        return _at < _data.size() &&
               std::string_view("+-.0123456789").find(_data[_at]) != std::string_view::npos;
    }

    void Reach(float y) {
        _span->Top = std::min(_span->Top, y);
        _span->Bottom = std::max(_span->Bottom, y);
    }

    /// One command with all the coordinates that repeat it.
    bool Read(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Closing returns to the row of the last move, from which a relative command may go on.
        // The piece has already reached that row.
        if (kind == 'Z') {
            _y = _startY;
            return true;
        }
        // The numbers of each kind, and which of them are rows.
        const std::string_view rows = kind == 'M' || kind == 'L' || kind == 'T' ? "01"
                                      : kind == 'H'                             ? "0"
                                      : kind == 'V'                             ? "1"
                                      : kind == 'C'                             ? "010101"
                                      : kind == 'S' || kind == 'Q'              ? "0101"
                                      : kind == 'A'                             ? "0000001"
                                                                                : "";
        // An unknown letter, or a stray character, makes the whole path unreadable, so it is left
        // uncut.
        if (rows.empty()) {
            return false;
        }
        bool isFirst = true;
        do {
            // Taken once per set, as the relative points in a set all count from where it began,
            // while _y moves with each. From row 10, "c0 5 0 8 0 3" reaches 15, 18 and 13, and the
            // next set starts from 13.
            const float base = relative ? _y : 0;
            for (const char isRow : rows) {
                const std::optional<float> number = Number();
                if (!number) {
                    return false;
                }
                if (isRow == '1') {
                    Reach(base + *number);
                    _y = base + *number;
                }
            }
            if (kind == 'A') {
                *_span = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
            }
            // Further pairs after a move are lines, so only the first sets the row that closing
            // returns to.
            if (kind == 'M' && isFirst) {
                _startY = _y;
            }
            isFirst = false;
        } while (HasNumber());
        Reach(_y);
        return true;
    }

    std::string_view _data;
    std::size_t _at = 0;
    // The current row and that of the last move. Columns are read but not kept, since bands are
    // cut by rows alone.
    float _y = 0;
    float _startY = 0;
    Span* _span = nullptr;
};

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    const std::size_t begin = text.find(RootOpening);
    const std::size_t end = text.find('>', begin);
    // The closing tag stands at the end, so it is sought from there.
    const std::size_t closing = text.rfind("</svg");
    // Without an opening, begin is npos, and the search from there gives npos for end as well, so
    // this covers that case too.
    if (end == std::string::npos || closing == std::string::npos || closing < end) {
        return std::nullopt;
    }
    SvgDocument document;
    std::string_view tag = std::string_view(text).substr(0, end).substr(begin + RootOpening.size());
    while (const auto attribute = TakeAttribute(tag)) {
        if (attribute->Name == "width") {
            document._size.x = LengthIn(attribute->Value);
        } else if (attribute->Name == "height") {
            document._size.y = LengthIn(attribute->Value);
        } else if (attribute->Name == "viewBox") {
            const std::vector<float> box = NumbersIn(attribute->Value);
            // A box without exactly four numbers counts as none.
            document._viewBox = box.size() == 4 ? Rect{box[0], box[1], box[2], box[3]} : Rect();
        } else if (attribute->Name != "preserveAspectRatio") {
            // Kept word for word, namespace declarations included. The four attributes named above
            // are left out because BandOf writes its own.
            document._attributes += attribute->Whole;
        }
    }
    // The box and the size stand in for each other: a width and height of 24 give the box 0 0 24
    // 24, and a width of "100%" takes the size from the box. With neither, there is nothing to
    // scale and parsing fails.
    if (document._viewBox.IsEmpty()) {
        document._viewBox = {0, 0, document._size.x, document._size.y};
    } else if (document._size.x <= 0 || document._size.y <= 0) {
        document._size = document._viewBox.Size();
    }
    if (document._viewBox.IsEmpty()) {
        return std::nullopt;
    }
    // The content keeps its closing tag, so BandOf writes only an opening one. The text is cut
    // last, since the tag and its attributes are views into it.
    document._content = std::move(text.erase(0, end + 1));
    return document;
}

void SvgDocument::FindCuttablePaths(Cuts& cuts) const {
    const std::optional<float> widest = WidestStroke(_content);
    // Returning here leaves the list of paths empty, and BandOf then copies the content whole.
    if (!widest || HasGradientOfABox(_content) ||
        std::ranges::any_of(
            Displacing, [this](std::string_view word) { return _content.find(word) != std::string::npos; })) {
        return;
    }
    cuts.Reach = *widest * JoinReach;
    constexpr std::string_view PathOpening = "<path";
    for (std::size_t at = _content.find(PathOpening); at != std::string::npos;
         at = _content.find(PathOpening, at + 1)) {
        const std::size_t tagEnd = _content.find('>', at);
        if (tagEnd == std::string::npos) {
            return;
        }
        std::string_view tag =
            std::string_view(_content).substr(at + PathOpening.size(), tagEnd - at - PathOpening.size());
        while (const auto attribute = TakeAttribute(tag)) {
            if (attribute->Name != "d") {
                continue;
            }
            // The value is a view into _content, so the difference of the pointers is its offset
            // there.
            const auto begin = static_cast<std::size_t>(attribute->Value.data() - _content.data());
            const std::optional pieces = PathReader(attribute->Value).Pieces();
            // A path of one piece, or one that cannot be read, is not listed and so is copied as
            // it stands.
            if (pieces && pieces->size() > 1) {
                CuttablePath& path =
                    cuts.Paths.emplace_back(CuttablePath{begin, begin + attribute->Value.size()});
                for (std::size_t piece = 0; piece < pieces->size(); ++piece) {
                    const std::size_t end =
                        piece + 1 < pieces->size() ? (*pieces)[piece + 1].first : attribute->Value.size();
                    const Span span = (*pieces)[piece].second;
                    path.Pieces.push_back(
                        {begin + (*pieces)[piece].first, begin + end, span.Top, span.Bottom});
                }
            }
        }
        at = tagEnd;
    }
}

std::string SvgDocument::StretchedTo(glm::ivec2 size) const {
    return BandOf(size, 0, size.y);
}

std::string SvgDocument::BandOf(glm::ivec2 size, int top, int rows) const {
    // With a view box 24 high starting at 0 and a size 48 rows high, a row is 0.5 units. A band of
    // 12 rows from row 12 then shows the units from 6 to 12. A height of 0 is taken as 1 to avoid
    // dividing by zero.
    const float unitsPerRow = _viewBox.Height / static_cast<float>(std::max(size.y, 1));
    const float bandTop = _viewBox.Y + unitsPerRow * static_cast<float>(top);
    std::string band = fmt::format(
        R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>)", size.x, rows,
        _viewBox.X, bandTop, _viewBox.Width, unitsPerRow * static_cast<float>(rows), _attributes);
    // The whole drawing has nothing to cut, so it is spared the scan.
    if (top == 0 && rows >= size.y) {
        return band + _content;
    }
    // Bands may be asked for on several threads at once: one scans, and the others wait until the
    // cuts are complete.
    std::call_once(_cuts->Found, [this] { FindCuttablePaths(*_cuts); });
    // A pixel's edge is smoothed over the pixels beside it.
    constexpr float SmoothedRows = 2;
    // In the example above, with strokes 1 wide, this is 2 + 1 = 3 units, so pieces that touch the
    // units from 3 to 15 are kept.
    const float reach = _cuts->Reach + unitsPerRow * SmoothedRows;
    const float low = bandTop - reach;
    const float high = bandTop + unitsPerRow * static_cast<float>(rows) + reach;
    std::size_t copied = 0;
    for (const CuttablePath& path : _cuts->Paths) {
        band.append(_content, copied, path.Begin - copied);
        for (const Piece& piece : path.Pieces) {
            // Whether a point is filled depends on the pieces that cross its row, so leaving out
            // distant ones neither opens nor closes holes. If none is left, the path keeps an
            // empty value, which paints nothing.
            if (piece.Bottom >= low && piece.Top <= high) {
                band.append(_content, piece.Begin, piece.End - piece.Begin);
            }
        }
        copied = path.End;
    }
    // The rest after the last cut path, with the closing tag; the whole content when no path was
    // listed.
    return band.append(_content, copied);
}

}  // namespace zezavedi
