/*
 * Walks once over the text by recursive descent, without building values or allocating memory.
 * True means that the text is well-formed and its numbers fit a double. False means only that this
 * scan will not vouch for it: rare but legal input, such as very deep nesting or surrogate pairs,
 * is refused as well. A caller must therefore ask a full parser before it reports an error, as
 * `RequireStrictJson` does.
 */
#include "core/storage/JsonCheck.h"

#include <cstddef>
#include <cstdint>

namespace zezavedi {
namespace {

/// Past this the answer is left to the full parser, which has no such limit.
constexpr int DeepestNesting = 256;
/// A double reaches about 1.8e308, so a number whose magnitude stays below 10^300 always fits.
constexpr int LargestDecimalExponent = 300;

class Scan {
public:
    // Points into the caller's text, which must stay alive during the scan. The position only
    // moves forward, so a scan serves for one text.
    explicit Scan(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool Document() {
        SkipSpace();
        if (!Value(0)) {
            return false;
        }
        SkipSpace();
        // Anything left after the value spoils the document, as the second word in `true false`
        // does.
        return _at == _end;
    }

private:
    bool Value(int depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
            // Each container adds one level, so the outermost has depth 1 and the 257th nested one
            // is refused. This bounds the recursion and with it the use of the stack.
            case '{': return Object(depth + 1);
            case '[': return Array(depth + 1);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            // Any other character ends up here too and is refused for not being a digit.
            default: return Number();
        }
    }

    bool Object(int depth) {
        if (depth > DeepestNesting) {
            return false;
        }
        // The caller has seen the opening bracket, so it is skipped without a check.
        ++_at;
        SkipSpace();
        if (Take('}')) {
            return true;
        }
        do {
            SkipSpace();
            // After a comma this asks for another key, which rules out a trailing comma. Keys are
            // not compared, so a repeated one passes.
            if (_at == _end || *_at != '"' || !String()) {
                return false;
            }
            SkipSpace();
            if (!Take(':')) {
                return false;
            }
            SkipSpace();
            if (!Value(depth)) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Array(int depth) {
        if (depth > DeepestNesting) {
            return false;
        }
        ++_at;
        SkipSpace();
        if (Take(']')) {
            return true;
        }
        do {
            SkipSpace();
            // In `[1,]` the bracket after the comma is taken for a value and fails as a number.
            if (!Value(depth)) {
                return false;
            }
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool String() {
        ++_at;
        while (_at != _end) {
            const auto byte = static_cast<std::uint8_t>(*_at);
            if (byte == '"') {
                ++_at;
                return true;
            }
            if (byte == '\\') {
                if (!Escape()) {
                    return false;
                }
            } else if (byte >= 0x20 && byte < 0x7F) {
                ++_at;
            } else if (!MultiByte()) {
                return false;
            }
        }
        return false;
    }

    bool Escape() {
        ++_at;
        if (_at == _end) {
            return false;
        }
        const char kind = *_at++;
        if (kind != 'u') {
            // The raw literal holds the quote, the backslash, the slash and the five letters.
            return std::string_view(R"("\/bfnrt)").find(kind) != std::string_view::npos;
        }
        unsigned code = 0;
        for (int digit = 0; digit < 4; ++digit, ++_at) {
            if (_at == _end) {
                return false;
            }
            const char c = *_at;
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) {
                return false;
            }
            code = code * 16 + static_cast<unsigned>(value);
        }
        // Surrogates must come in pairs; that is for the full parser to judge.
        return code < 0xD800 || code > 0xDFFF;
    }

    /// One character of two to four bytes, as UTF-8 allows it: no overlong forms, no surrogates, nothing past
    /// U+10FFFF.
    bool MultiByte() {
        const auto lead = static_cast<std::uint8_t>(*_at);
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        int trailing = 0;
        // 0xC0 and 0xC1 are missing because they could only begin overlong forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            // The limits narrow only for the first trailing byte: after 0xE0 a lower one would be
            // overlong, and after 0xED a higher one would be a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        ++_at;
        for (int index = 0; index < trailing; ++index, ++_at) {
            if (_at == _end) {
                return false;
            }
            const auto byte = static_cast<std::uint8_t>(*_at);
            if (byte < low || byte > high) {
                return false;
            }
            // Further bytes have the full range again. For E2 82 AC both trailing bytes are
            // checked against 80 to BF.
            low = 0x80;
            high = 0xBF;
        }
        return true;
    }

    bool Number() {
        Take('-');
        int integerDigits = 0;
        // A leading zero stands alone. In `01` the number ends after the 0, and the caller then
        // stumbles over the 1.
        if (Take('0')) {
            integerDigits = 1;
        } else {
            if (_at == _end || *_at < '1' || *_at > '9') {
                return false;
            }
            integerDigits = Digits();
        }
        // Digits after the point are not counted, as they cannot raise the magnitude to the next
        // power of ten.
        if (Take('.') && Digits() == 0) {
            return false;
        }
        int exponent = 0;
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            const bool negative = Take('-');
            if (!negative) {
                Take('+');
            }
            const char* const start = _at;
            if (Digits() == 0) {
                return false;
            }
            // Stops as soon as the limit is passed, so the sum stays below 3010 and cannot
            // overflow, however long the exponent is.
            for (const char* digit = start; digit != _at && exponent <= LargestDecimalExponent; ++digit) {
                exponent = exponent * 10 + (*digit - '0');
            }
            if (negative) {
                exponent = -exponent;
            }
        }
        // A number with d integer digits and exponent e is below 10^(d+e). `12e298` gives 300 and
        // passes; `1e300` gives 301 and is refused, although a double could hold it.
        return integerDigits + exponent <= LargestDecimalExponent;
    }

    int Digits() {
        int count = 0;
        while (_at != _end && *_at >= '0' && *_at <= '9') {
            ++_at;
            ++count;
        }
        return count;
    }

    bool Word(std::string_view word) {
        // The length is compared first, so that the view never reaches past the end.
        if (static_cast<std::size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    bool Take(char c) {
        if (_at != _end && *_at == c) {
            ++_at;
            return true;
        }
        return false;
    }

    void SkipSpace() {
        // Only the four characters that JSON counts as white space.
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    const char* _at;
    const char* const _end;
};

}  // namespace

bool IsPlainWellFormedJson(std::string_view text) {
    return Scan(text).Document();
}

}  // namespace zezavedi
