// Owning pointers to SDL's objects. Only sources of this folder include it.
#pragma once

#include <memory>

#include <SDL2/SDL.h>

namespace zezavedi {

template <auto Free>
struct SdlDeleter {
    template <class Object>
    void operator()(Object* object) const {
        Free(object);
    }
};

template <class Object, auto Free>
using SdlPointer = std::unique_ptr<Object, SdlDeleter<Free>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

/// A surface over pixels of red, green, blue and alpha bytes, for SDL to read. It does not own them.
inline SdlSurface SurfaceOver(const void* pixels, int width, int height) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32,
                                                         4 * width, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace zezavedi
