/*
 * Walks the source from front to back, taking at each position either a whole tag or one code
 * point. An obeyed tag changes the parser's counters or stacks and appends a new look, and each
 * character stores the index of the look that is last at that moment. A tag that is refused leaves
 * the position where it was, so its opening bracket is read as text and the search goes on right
 * behind it.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/text/Ascii.h"
#include "engine/text/Utf8.h"

namespace zezavedi {
namespace {

/// How many times larger or smaller than the rest a size tag can make its text.
constexpr float MaxSizeRatio = 64;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 22> NamedColors{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},   {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x00008B},  {"gray", 0x808080},   {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},   {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},  {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},       {"silver", 0xC0C0C0}, {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00},
}};

// Lowers ASCII capitals in the first argument only, so the second must already be in lower case.
// Texts of different lengths never match.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    const auto matches = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; };
    return std::equal(text.begin(), text.end(), lowerCaseWord.begin(), lowerCaseWord.end(), matches);
}

// Three or four digits are doubled and a missing alpha becomes ff: "f80" turns into "ff8800", then
// "ff8800ff". Other lengths never reach eight digits and are refused.
std::optional<Color> ParseHexColor(std::string_view digits) {
    std::string full;
    for (const char digit : digits) {
        full.append(digits.size() <= 4 ? 2 : 1, digit);
    }
    if (full.size() == 6) {
        full += "ff";
    }
    const auto rgba = full.size() == 8 ? Ascii::ToNumber<std::uint32_t>(full, 16) : std::nullopt;
    if (!rgba) {
        return std::nullopt;
    }
    return Color::Hex(*rgba >> 8U, static_cast<float>(*rgba & 0xFFU) / 255);
}

// With a base of 32, "20" gives 20, "+8" gives 40, "-8" gives 24, "150%" gives 48 and "+50%" also
// 48.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const bool percent = value.ends_with('%');
    // `std::from_chars` reads a minus sign but refuses a plus, so only the plus is cut off.
    value.remove_prefix(value.starts_with('+') ? 1 : 0);
    value.remove_suffix(percent ? 1 : 0);
    const auto number = Ascii::ToNumber<float>(value, std::chars_format::fixed);
    // `std::from_chars` also reads "inf" and "nan", which must not become sizes.
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    const float size = (relative ? baseSize : 0) + (percent ? baseSize * *number / 100 : *number);
    return std::clamp(size, baseSize / MaxSizeRatio, baseSize * MaxSizeRatio);
}

// The views point into the source text. A missing value differs from an empty one, as in "link=".
struct Tag {
    bool Closing = false;
    std::string_view Name;
    std::optional<std::string_view> Value;
};

/// `inside` is what stands between the angle brackets.
Tag SplitTag(std::string_view inside) {
    if (inside.starts_with('/')) {
        return {.Closing = true, .Name = inside.substr(1)};
    }
    // Only the first equals sign divides, so "link=a=b" has the value "a=b".
    const std::size_t equals = inside.find('=');
    if (equals == std::string_view::npos) {
        return {.Name = inside};
    }
    std::string_view value = inside.substr(equals + 1);
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == '"' || value.front() == '\'')) {
        value = value.substr(1, value.size() - 2);
    }
    return {.Name = inside.substr(0, equals), .Value = value};
}

// Counts nesting, so an inner closing tag does not end an outer one. The floor of 0 keeps a stray
// closing tag from cancelling a later opening one.
bool Switch(int& depth, const Tag& tag) {
    if (tag.Value) {
        return false;
    }
    depth = std::max(0, depth + (tag.Closing ? -1 : 1));
    return true;
}

// A closing tag is obeyed even when nothing is open, and so vanishes from the text. An opening tag
// without a value, or with one that does not parse, is refused and changes nothing.
template <class Value, class Parse>
bool PushOrPop(std::vector<Value>& open, const Tag& tag, Parse parse) {
    if (tag.Closing) {
        if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }
    const std::optional<Value> value = tag.Value ? parse(*tag.Value) : std::nullopt;
    if (value) {
        open.push_back(*value);
    }
    return value.has_value();
}

template <class Value>
std::optional<Value> Innermost(const std::vector<Value>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
}

// Good for one `Parse`, which moves the result out. It keeps a reference to the style, which must
// outlive it.
class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style), _baseSize(std::max(0.0F, style.FontSize)) {}

    StyledText Parse(std::string_view text) {
        _result.Characters.reserve(text.size());
        // Comes before any character, so that the index of the last look is valid from the start.
        _result.Looks.push_back(CurrentLook());
        for (std::string_view rest = text; !rest.empty();) {
            if (!TakeTag(rest)) {
                const auto start = static_cast<std::uint32_t>(text.size() - rest.size());
                const auto look = static_cast<std::uint32_t>(_result.Looks.size() - 1);
                _result.Characters.push_back({TakeCodePoint(rest), start, look});
            }
        }
        return std::move(_result);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (!_style.Rich || !text.starts_with('<')) {
            return false;
        }
        // A second bracket or a line feed ends the search, so in "a <b <i>" the first bracket is
        // text and "<i>" is still a tag.
        const std::size_t end = text.find_first_of("<>\n", 1);
        if (end == std::string_view::npos || text[end] != '>' || !Obey(SplitTag(text.substr(1, end - 1)))) {
            return false;
        }
        _result.Looks.push_back(CurrentLook());
        text.remove_prefix(end + 1);
        return true;
    }

    // Changes state only when it returns true. Each name matches at most one row, so a refused tag
    // falls through the rest without effect.
    bool Obey(const Tag& tag) {
        const auto parseSize = [this](std::string_view value) { return ParseSize(value, _baseSize); };
        const auto addLink = [this](std::string_view id) {
            _result.Links.emplace_back(id);
            return std::optional(_result.Links.size() - 1);
        };
        return (IsWord(tag.Name, "b") && Switch(_boldDepth, tag)) ||
               (IsWord(tag.Name, "i") && Switch(_italicDepth, tag)) ||
               (IsWord(tag.Name, "u") && Switch(_underlineDepth, tag)) ||
               (IsWord(tag.Name, "color") && PushOrPop(_colors, tag, ParseColor)) ||
               (IsWord(tag.Name, "size") && PushOrPop(_sizes, tag, parseSize)) ||
               (IsWord(tag.Name, "link") && PushOrPop(_links, tag, addLink));
    }

    // Closing a colour, size or link brings back the one opened before it, or the style's own when
    // none is left.
    TextLook CurrentLook() const {
        return {.Face = {_style.Bold || _boldDepth > 0, _style.Italic || _italicDepth > 0},
                .Underlined = _underlineDepth > 0,
                .Size = Innermost(_sizes).value_or(_baseSize),
                .Ink = Innermost(_colors),
                .Link = Innermost(_links)};
    }

    const TextStyle& _style;
    float _baseSize;
    StyledText _result;
    int _boldDepth = 0;
    int _italicDepth = 0;
    int _underlineDepth = 0;
    // Each kind of tag has its own stack or counter, so tags may overlap without being properly
    // nested.
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<std::size_t> _links;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    if (value.starts_with('#')) {
        return ParseHexColor(value.substr(1));
    }
    for (const auto& [name, rgb] : NamedColors) {
        if (IsWord(value, name)) {
            return Color::Hex(rgb);
        }
    }
    return std::nullopt;
}

// Code points that were invalid in the source come out as the replacement character, so this can
// differ from the source even without tags.
std::string StyledText::Plain() const {
    std::string plain;
    for (const StyledCharacter& character : Characters) {
        AppendCodePoint(plain, character.Code);
    }
    return plain;
}

StyledText ParseText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace zezavedi
