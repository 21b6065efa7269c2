// Turns a text with tags into characters and the looks they have.
//
// The tags are <b>, <i>, <u>, <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name>, <size=N|+N|-N|N%> and <link=id>, in
// either case, with or without quotes around the value. Each lasts until its own closing tag or the end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Typeface.h"

namespace zezavedi {

struct TextLook {
    Typeface Face;
    bool Underlined = false;
    float Size = 0;
    std::optional<Color> Ink;
    /// An index into `StyledText::Links`.
    std::optional<std::size_t> Link;

    bool operator==(const TextLook&) const = default;
};

struct StyledCharacter {
    char32_t Code = 0;
    /// Where it starts in the source.
    std::uint32_t ByteIndex = 0;
    /// An index into `StyledText::Looks`.
    std::uint32_t Look = 0;
};

struct StyledText {
    std::vector<StyledCharacter> Characters;
    /// The first is the look without any tag.
    std::vector<TextLook> Looks;
    std::vector<std::string> Links;

    std::string Plain() const;
};

/// A colour in HTML notation: a name, or a hash sign and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseColor(std::string_view value);

/// Any input is accepted: what is not a well-formed, known tag is text.
StyledText ParseText(std::string_view text, const TextStyle& style);

}  // namespace zezavedi
