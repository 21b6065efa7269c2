/*
 * Changes, compares, cuts and fills UTF-8 texts through a few private helpers that keep no state.
 * Case is handled one code point at a time: MatchStart compares capitals from the front, and the
 * equality test, the prefix test and Replace build on it. The public replacing functions differ in
 * the case flag and limit they hand to Replace. FormatText asks PlaceholderAtStart at each
 * position of its pattern.
 */
#include "core/util/text/StringExtensions.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <unicode/uchar.h>

#include "core/util/text/Unicode.h"
#include "engine/platform/Clipboard.h"

namespace zezavedi {
namespace {

/// The dotted and dotless i of Turkish have no partner outside that language.
bool IsTurkishI(char32_t character) {
    return character == U'İ' || character == U'ı';
}

// ICU maps the dotless i to a plain I, so without the exception a comparison that ignores case
// would take "ı" for "i".
char32_t UpperOf(char32_t character) {
    return IsTurkishI(character) ? character
                                 : static_cast<char32_t>(u_toupper(static_cast<UChar32>(character)));
}

char32_t LowerOf(char32_t character) {
    return IsTurkishI(character) ? character
                                 : static_cast<char32_t>(u_tolower(static_cast<UChar32>(character)));
}

// One code point gives one, so "ß" stays as it is in capitals. Byte lengths may differ, so the
// reserved size is an estimate.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty()) {
        AppendCodePoint(mapped, map(TakeCodePoint(text)));
    }
    return mapped;
}

/// How many bytes at the start of `text` match `start`, which may differ in bytes when case is ignored.
std::optional<std::size_t> MatchStart(std::string_view text, std::string_view start, bool ignoreCase) {
    if (!ignoreCase) {
        return text.starts_with(start) ? std::optional(start.size()) : std::nullopt;
    }
    std::string_view rest = text;
    // `start` runs out once all of it has matched; if it is empty, the length is 0. Bytes are
    // counted in `text`: "ſ" shares the capital "S" with "s" but takes two bytes, so it gives 2.
    while (!start.empty()) {
        if (rest.empty() || UpperOf(TakeCodePoint(rest)) != UpperOf(TakeCodePoint(start))) {
            return std::nullopt;
        }
    }
    return text.size() - rest.size();
}

// Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` skips the
// loop, as it would match without moving on. When the limit is spent, the rest is copied: "X" to
// "-" in "aXbX" with limit 1 gives "a-bX".
std::string Replace(std::string_view text, std::string_view from, std::string_view to, bool ignoreCase,
                    std::size_t limit = std::numeric_limits<std::size_t>::max()) {
    std::string replaced;
    while (!text.empty() && !from.empty() && limit > 0) {
        if (const std::optional<std::size_t> length = MatchStart(text, from, ignoreCase)) {
            replaced += to;
            text.remove_prefix(*length);
            --limit;
        } else {
            const std::string_view before = text;
            TakeCodePoint(text);
            if (!ignoreCase) {
                // An exact search can jump to the next hit; the minimum turns "not found" into the
                // end of the text.
                text.remove_prefix(std::min(text.find(from), text.size()));
            }
            replaced += before.substr(0, before.size() - text.size());
        }
    }
    return replaced.append(text);
}

/// The number in a "{n}" at the start of the text, with the placeholder's length.
std::optional<std::pair<std::size_t, std::size_t>> PlaceholderAtStart(std::string_view text) {
    if (!text.starts_with('{')) {
        return std::nullopt;
    }
    // Being unsigned, it makes from_chars refuse a minus sign; a number too large for it is an
    // error too. `end` is compared with `last` before it is read, as "{1" stops there. "{12}"
    // gives index 12 and length 4.
    std::size_t index = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + 1, last, index);
    if (error != std::errc() || end == last || *end != '}') {
        return std::nullopt;
    }
    return std::pair(index, static_cast<std::size_t>(end + 1 - text.data()));
}

}  // namespace

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, UpperOf);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, LowerOf);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // A match counts if it used all bytes of `a`; a failed one is an empty optional, which equals
    // no size.
    return MatchStart(a, b, true) == a.size();
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
    return MatchStart(text, start, true).has_value();
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
    return ToUpper(text).ends_with(ToUpper(end));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Replace(text, from, to, false);
}

std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
    return Replace(text, from, to, true);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to, bool ignoreCase) {
    return Replace(text, from, to, ignoreCase, 1);
}

std::string_view Trim(std::string_view text) {
    // `start` settles on the first character that is not white space and `end` moves behind each
    // later one. If there is none, both stay at the size and the result is empty.
    std::size_t start = text.size();
    std::size_t end = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t position = text.size() - rest.size();
        if (!u_isUWhiteSpace(static_cast<UChar32>(TakeCodePoint(rest)))) {
            start = std::min(start, position);
            end = text.size() - rest.size();
        }
    }
    return text.substr(start, end - start);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 forever, so it counts as not found and the whole
        // text is one part. An empty text gives one empty part, or none when those are removed.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        if (const std::string_view part = text.substr(0, end); !part.empty() || empty == EmptyParts::Keep) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(end + separator.size());
    }
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string joined;
    for (const std::string& part : parts) {
        joined.append(&part == parts.data() ? "" : separator).append(part);
    }
    return joined;
}

std::string PopSymbols(std::string_view text, char symbol) {
    std::string result(text);
    const auto bothAreSymbol = [symbol](char a, char b) { return a == symbol && b == symbol; };
    result.erase(std::unique(result.begin(), result.end(), bothAreSymbol), result.end());
    return result;
}

std::string StripNamespace(std::string_view fullClassName) {
    // Without a full stop `rfind` gives npos, and adding 1 wraps it to 0, so the whole name is
    // kept.
    return std::string(fullClassName.substr(fullClassName.rfind('.') + 1));
}

std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        const auto placeholder = PlaceholderAtStart(pattern);
        if (placeholder && placeholder->first < arguments.size()) {
            text += arguments[placeholder->first];
            pattern.remove_prefix(placeholder->second);
        } else {
            text += pattern.front();
            // Of a doubled brace one is written and both are skipped: "{{0}}" becomes "{0}" and
            // takes no argument. If a placeholder's index is too large, its brace is copied and
            // the rest follows as plain characters.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

void CopyToClipboard(std::string_view text) {
    Clipboard::SetText(std::string(text));
}

}  // namespace zezavedi
