// SDL's picture and font libraries. The picture library is built into the programs, and is called directly;
// the font library, with the shaper and the dozen libraries that it brings, is loaded at its first use, which
// a window makes as soon as the display is open. Only the sources of this folder include it.
#pragma once

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace zezavedi {

struct FontLibrary {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontRW) OpenFontRw;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_SetFontHinting) SetFontHinting;
    decltype(&TTF_SetFontSizeDPI) SetFontSizeDpi;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided;
    decltype(&TTF_GlyphMetrics32) GlyphMetrics;
    decltype(&TTF_FontAscent) FontAscent;
    decltype(&TTF_SizeUTF8) SizeUtf8;
    decltype(&TTF_RenderGlyph32_Blended) RenderGlyph;
};

/// SDL describes each pixel format once, for all the surfaces of that format, and makes and frees the
/// description as they come and go. Pictures are decoded on many threads at once, so the descriptions of
/// the formats that surfaces are made in are made once, before any of them, and kept for good: the threads
/// then only count their uses under SDL's lock, and none makes or frees one that another is reading. The
/// thread that opens the display calls this before any other thread makes a surface; the picture decoders
/// and the font library call it too, for a program without a window.
void KeepPixelFormats();

/// Safe from any thread. Throws `std::runtime_error`, naming what is missing, when the font library is not
/// installed.
const FontLibrary& Typesetter();

}  // namespace zezavedi
