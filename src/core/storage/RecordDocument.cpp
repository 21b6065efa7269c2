/*
 * Parses a whole text by recursive descent while the document is being constructed. The
 * constructor calls ParseValue once, which recurses through ParseElements and ParseMembers.
 * Characters are taken from the front of _rest, so it is at once the cursor and the source of the
 * position in an error. White space and comments are skipped only by Peek, which Accept and Expect
 * go through, while the insides of strings and numbers are taken from _rest directly. Failures
 * throw, so a document that exists has a root node.
 */
#include "core/storage/RecordDocument.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <unicode/utf16.h>

#include "core/storage/RecordCodec.h"
#include "core/util/text/Unicode.h"
#include "engine/text/Ascii.h"

namespace zezavedi {
namespace {

// Only a first guess at the number of nodes: a text of 120 bytes reserves 120 / 12 + 1 = 11. The
// vector may still grow.
constexpr std::size_t TypicalBytesPerNode = 12;
constexpr std::size_t CodeUnitDigits = 4;

constexpr std::pair<std::string_view, NodeKind> Keywords[] = {
    {"true", NodeKind::Bool}, {"false", NodeKind::Bool},     {"null", NodeKind::Null},
    {"NaN", NodeKind::Float}, {"Infinity", NodeKind::Float}, {"-Infinity", NodeKind::Float},
};

template <class Predicate>
std::string_view TakeWhile(std::string_view& text, Predicate holds) {
    const std::string_view taken(text.begin(), std::find_if_not(text.begin(), text.end(), holds));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes the next character if it is one of the two.
bool TakeEither(std::string_view& text, char one, char other) {
    const bool found = text.starts_with(one) || text.starts_with(other);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool TakeDigits(std::string_view& text) {
    return !TakeWhile(text, Ascii::IsDigit).empty();
}

std::string_view TakePlainCharacters(std::string_view& text) {
    return TakeWhile(text, [](char symbol) { return symbol != '"' && symbol != '\\'; });
}

}  // namespace

// A linear search that hops over nested contents by Extent and gives the first of several members
// with the same name. A scalar has nothing to search and array elements have empty names, so both
// give null for a real name.
const RecordNode* RecordNode::Member(std::string_view name) const {
    for (const RecordNode& member : *this) {
        if (member.Name == name) {
            return &member;
        }
    }
    return nullptr;
}

RecordDocument::RecordDocument(std::string_view text) : _length(text.size()), _rest(text) {
    if (text.empty()) {
        throw RecordError("No input");
    }
    _nodes.reserve(text.size() / TypicalBytesPerNode + 1);
    _unescaped.reserve(text.size());
    ParseValue({}, 0);
    Peek();
    if (!_rest.empty()) {
        Fail("Unexpected text after the value");
    }
}

void RecordDocument::ParseValue(std::string_view name, int depth) {
    if (depth > MaxDepth) {
        Fail("Nesting too deep");
    }
    const char first = Peek();
    const char* const start = _rest.data();
    // Nested values are appended to _nodes and may move it, so this node is found again by index.
    // For {"a":[1,2]} the object ends up with an Extent of 4 and the array with 3.
    const std::size_t index = _nodes.size();
    if (first == '"') {
        _nodes.push_back({.Kind = NodeKind::String, .Name = name, .Text = ParseString()});
        return;
    }
    if (first == '[') {
        _nodes.push_back({.Kind = NodeKind::Array, .Name = name});
        ParseElements(depth + 1);
    } else if (first == '{') {
        _nodes.push_back({.Kind = NodeKind::Object, .Name = name});
        const bool mayHaveReservedNames = ParseMembers(depth + 1);
        _nodes[index].MayHaveReservedNames = mayHaveReservedNames;
    } else {
        _nodes.push_back({.Kind = ParseWord(), .Name = name});
    }
    _nodes[index].Extent = _nodes.size() - index;
    _nodes[index].Text = {start, _rest.data()};
}

void RecordDocument::ParseElements(int depth) {
    Expect('[');
    if (Accept(']')) {
        return;
    }
    do {
        ParseValue({}, depth);
    } while (Accept(','));
    Expect(']');
}

bool RecordDocument::ParseMembers(int depth) {
    Expect('{');
    if (Accept('}')) {
        return false;
    }
    bool mayHaveReservedNames = false;
    do {
        const std::string_view name = ParseString();
        mayHaveReservedNames |= name.starts_with('$');
        Expect(':');
        ParseValue(name, depth);
    } while (Accept(','));
    Expect('}');
    return mayHaveReservedNames;
}

NodeKind RecordDocument::ParseWord() {
    // Works on a copy, so that -Infinity still reaches the keywords when no digit follows the
    // minus, and a malformed exponent is reported at the start of its number. Leading zeros and a
    // bare point, as in "1.", are accepted; ".5" is not, since a digit must come first.
    std::string_view number = _rest.substr(_rest.starts_with('-') ? 1 : 0);
    if (TakeDigits(number)) {
        const bool hasFraction = number.starts_with('.');
        if (hasFraction) {
            number.remove_prefix(1);
            TakeDigits(number);
        }
        const bool hasExponent = TakeEither(number, 'e', 'E');
        if (hasExponent) {
            TakeEither(number, '+', '-');
            if (!TakeDigits(number)) {
                Fail("Malformed number");
            }
        }
        _rest = number;
        return hasFraction || hasExponent ? NodeKind::Float : NodeKind::Integer;
    }
    // What follows the word is not looked at: the x of "nullx" stays in _rest, where the caller
    // finds it and fails.
    for (const auto& [word, kind] : Keywords) {
        if (_rest.starts_with(word)) {
            _rest.remove_prefix(word.size());
            return kind;
        }
    }
    Fail("Expected a value");
}

std::string_view RecordDocument::ParseString() {
    Expect('"');
    // Without a backslash the result is a view of the source text and nothing is copied. Otherwise
    // the pieces are joined at the end of _unescaped.
    std::string_view characters = TakePlainCharacters(_rest);
    if (_rest.starts_with('\\')) {
        const std::size_t start = _unescaped.size();
        _unescaped += characters;
        while (_rest.starts_with('\\')) {
            ParseEscape();
            _unescaped += TakePlainCharacters(_rest);
        }
        characters = std::string_view(_unescaped).substr(start);
    }
    if (_rest.empty()) {
        Fail("Unterminated string");
    }
    _rest.remove_prefix(1);
    return characters;
}

void RecordDocument::ParseEscape() {
    if (_rest.size() < 2) {
        Fail("Unterminated string");
    }
    const char letter = _rest[1];
    if (letter == 'u') {
        char32_t character = ParseCodeUnit();
        if (U16_IS_LEAD(character) && _rest.starts_with("\\u")) {
            const std::string_view afterLead = _rest;
            if (const char32_t trail = ParseCodeUnit(); U16_IS_TRAIL(trail)) {
                character = U16_GET_SUPPLEMENTARY(character, trail);
            } else {
                _rest = afterLead;
            }
        }
        AppendCodePoint(_unescaped, character);
        return;
    }
    const std::size_t index = EscapeLetters.find(letter);
    // An escaped slash can be read but is absent from the tables shared with the writer, which
    // therefore leaves slashes plain.
    if (index == std::string_view::npos && letter != '/') {
        _rest.remove_prefix(1);
        std::string message = "Invalid escape sequence \\";
        AppendCodePoint(message, TakeCodePoint(_rest));
        throw RecordError(message);
    }
    _unescaped += letter == '/' ? letter : EscapedCharacters[index];
    _rest.remove_prefix(2);
}

char32_t RecordDocument::ParseCodeUnit() {
    const std::string_view digits = _rest.substr(2, CodeUnitDigits);
    std::uint16_t unit = 0;
    const char* const end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
    // Parsing stops at the first character that is not a hexadecimal digit, so a wrong letter and
    // a text that ends too soon both come up short of four.
    if (static_cast<std::size_t>(end - digits.data()) != CodeUnitDigits) {
        throw RecordError("Invalid escape sequence \\u");
    }
    _rest.remove_prefix(2 + CodeUnitDigits);
    return unit;
}

char RecordDocument::Peek() {
    while (!_rest.empty()) {
        const char next = _rest.front();
        if (next == '/') {
            SkipComment();
        } else if (next == ' ' || (next >= '\t' && next <= '\r')) {
            _rest.remove_prefix(1);
        } else {
            return next;
        }
    }
    // Callers never ask for a zero character, so Accept and Expect fail at the end of the text
    // without a check of their own.
    return '\0';
}

void RecordDocument::SkipComment() {
    if (_rest.starts_with("//")) {
        TakeWhile(_rest, [](char symbol) { return symbol != '\n' && symbol != '\r'; });
        return;
    }
    const std::size_t end = _rest.starts_with("/*") ? _rest.find("*/", 2) : std::string_view::npos;
    if (end == std::string_view::npos) {
        Fail("Malformed comment");
    }
    _rest.remove_prefix(end + 2);
}

bool RecordDocument::Accept(char symbol) {
    const bool found = Peek() == symbol;
    _rest.remove_prefix(found ? 1 : 0);
    return found;
}

void RecordDocument::Expect(char symbol) {
    if (!Accept(symbol)) {
        Fail(fmt::format("Expected '{}'", symbol));
    }
}

void RecordDocument::Fail(std::string_view problem) const {
    // Counts bytes from zero. In "[1 2]" the failure comes with "2]" left, so the position is 5 -
    // 2 = 3.
    throw RecordError(fmt::format("{} at position {}", problem, _length - _rest.size()));
}

}  // namespace zezavedi
