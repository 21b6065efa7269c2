// Owning pointers to SDL's objects. Only sources of this folder include it.
#pragma once

#include <memory>

#include <SDL2/SDL.h>

#include "engine/base/Geometry.h"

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

/// The area is in whole pixels.
inline SDL_Rect ToSdl(const Rect& area) {
    const glm::ivec2 corner = area.Min();
    const glm::ivec2 size = area.Size();
    return {corner.x, corner.y, size.x, size.y};
}

/// A surface over pixels of red, green, blue and alpha bytes, for SDL to read. It does not own them.
inline SdlSurface SurfaceOver(const void* pixels, int width, int height) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), width, height, 32,
                                                         4 * width, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace zezavedi
