/*
 * Resolves the font library's functions by name into one table, and pins SDL's descriptions of the
 * shared pixel formats. Both run once for the whole program through function-local statics, whose
 * first initialisation C++ guards against other threads. The formats are pinned before the font
 * library is loaded.
 */
#include "engine/backend/SdlLibraries.h"

#include <array>

#include <SDL2/SDL_pixels.h>

#include "engine/platform/SharedLibrary.h"

namespace zezavedi {
namespace {

/// Those that the window, the picture decoders and the typesetter make their surfaces in.
constexpr std::array<Uint32, 8> SharedFormats{
    SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_RGBA8888,
    SDL_PIXELFORMAT_XBGR8888, SDL_PIXELFORMAT_XRGB8888, SDL_PIXELFORMAT_BGR24,    SDL_PIXELFORMAT_RGB24,
};

FontLibrary LoadTypesetter() {
    KeepPixelFormats();
    const SharedLibrary bind("libSDL2_ttf-2.0.so.0");
    FontLibrary fonts{};
    bind(fonts.Init, "TTF_Init");
    bind(fonts.Quit, "TTF_Quit");
    bind(fonts.OpenFontRw, "TTF_OpenFontRW");
    bind(fonts.CloseFont, "TTF_CloseFont");
    bind(fonts.SetFontHinting, "TTF_SetFontHinting");
    bind(fonts.SetFontSizeDpi, "TTF_SetFontSizeDPI");
    bind(fonts.GlyphIsProvided, "TTF_GlyphIsProvided32");
    bind(fonts.GlyphMetrics, "TTF_GlyphMetrics32");
    bind(fonts.FontAscent, "TTF_FontAscent");
    bind(fonts.SizeUtf8, "TTF_SizeUTF8");
    bind(fonts.RenderGlyph, "TTF_RenderGlyph32_Blended");
    return fonts;
}

}  // namespace

void KeepPixelFormats() {
    static const bool Kept = [] {
        for (const Uint32 format : SharedFormats) {
            // The result is dropped without a matching `SDL_FreeFormat`, so SDL's count for the
            // format cannot fall back to zero.
            SDL_AllocFormat(format);
        }
        return true;
    }();
    static_cast<void>(Kept);
}

const FontLibrary& Typesetter() {
    // When loading throws, the static stays uninitialised, and the next call tries again.
    static const FontLibrary Loaded = LoadTypesetter();
    return Loaded;
}

}  // namespace zezavedi
