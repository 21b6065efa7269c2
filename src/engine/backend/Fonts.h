// The system's Noto fonts: the measures and the pictures of single characters. A character that the text
// font lacks comes from the symbol fonts or, failing those, is the replacement character. Main thread only.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/rendering/Bitmap.h"
#include "engine/text/Typeface.h"

namespace zezavedi::Fonts {

/// Throws `std::runtime_error` when the fonts are not installed, as every other function here would.
void RequireInstalled();

/// In ems.
float Advance(char32_t code, Typeface face);
/// What to add to the first one's advance when the second follows it, in ems.
float Kerning(char32_t first, char32_t second, Typeface face);

struct Glyph {
    Bitmap Pixels;
    /// Where the bitmap lies around the character's origin, in ems.
    Rect Box;
};

Glyph Rasterize(char32_t code, Typeface face, float pixelSize);

}  // namespace zezavedi::Fonts
