// The system's Noto fonts: the measures and the pictures of single characters. A character that the text
// font lacks comes from the symbol fonts or, failing those, is the replacement character. Main thread only.
#pragma once

#include <filesystem>

#include "engine/base/Geometry.h"
#include "engine/graphics/rendering/Bitmap.h"
#include "engine/text/Typeface.h"

namespace zezavedi::Fonts {

/// Throws `std::runtime_error`, naming the font and what is wrong with it, when a text font is missing or
/// cannot be used. After it, a font that fails is logged once: a cut that fails gives way to the regular one.
void RequireInstalled();

/// For tests: a folder that the fonts are looked for in before the system's, for the rest of the launch.
/// Name it before the first text is measured.
void LookFirstIn(const std::filesystem::path& folder);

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
