/*
 * Walks UTF-8 text by taking code points off the front of a view, to repair it or to measure it in
 * UTF-16 units, where a character above U+FFFF counts as two.
 */
#include "core/util/text/Unicode.h"

#include <algorithm>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace zezavedi {

std::string ToValidUtf8(std::string_view bytes) {
    const auto firstWide =
        std::find_if(bytes.begin(), bytes.end(), [](char byte) { return !U8_IS_SINGLE(byte); });
    // The ASCII start is copied in one go; decoding begins at the first other byte.
    std::string text(bytes.begin(), firstWide);
    for (bytes.remove_prefix(text.size()); !bytes.empty();) {
        AppendCodePoint(text, TakeCodePoint(bytes));
    }
    return text;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) {
        length += U16_LENGTH(TakeCodePoint(text));
    }
    return length;
}

std::string TruncateUtf16(std::string_view text, std::size_t maxLength) {
    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Noted before the character is taken, so one that does not fit is left out whole: "a😀"
        // cut to 2 units gives "a".
        const std::size_t kept = text.size() - rest.size();
        length += U16_LENGTH(TakeCodePoint(rest));
        if (length > maxLength) {
            return std::string(text.substr(0, kept));
        }
    }
    return std::string(text);
}

}  // namespace zezavedi
