/*
 * Converts between picture files and RGBA textures by way of SDL surfaces. Both decoders share one
 * path and differ in the loader they pass to it. A failed decoding gives an empty optional,
 * whereas a failed writing throws.
 */
#include "engine/backend/PictureCodecs.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/backend/Sdl.h"
#include "engine/backend/SdlLibraries.h"

namespace zezavedi::PictureCodecs {
namespace {

std::optional<Texture> Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    KeepPixelFormats();
    // The stream reads the caller's bytes in place and is closed here, because these loaders leave
    // it open.
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SdlSurface surface(stream ? load(stream.get()) : nullptr);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Texture texture(surface->w, surface->h);
    // The surface's pitch may include padding, while the texture's rows are packed: a width of 3
    // takes 12 bytes.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, texture.Bytes().data(), 4 * surface->w);
    return texture;
}

}  // namespace

std::optional<Texture> DecodePng(std::string_view bytes) {
    // The decoder would complain of anything else on standard error.
    return Decode(
        bytes, [](SDL_RWops* stream) { return IMG_isPNG(stream) != 0 ? IMG_LoadPNG_RW(stream) : nullptr; });
}

std::optional<Texture> DecodeSvg(std::string_view text) {
    return Decode(text, IMG_LoadSVG_RW);
}

void WritePng(const Texture& texture, const std::filesystem::path& file) {
    KeepPixelFormats();
    const SdlSurface surface = SurfaceOver(texture.Bytes().data(), texture.Width(), texture.Height());
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace zezavedi::PictureCodecs
