/*
 * Draws quads through an SDL renderer, blending colours already multiplied by their alpha. Prepare
 * uploads a bitmap as a texture, and its result is what Paint later takes. Clear starts a frame
 * and lifts the clip, SetClip and Paint fill it, and Finish presents it. The remembered clip has
 * to match the renderer's, so the two change together.
 */
#include "engine/backend/CardPainter.h"

#include <array>
#include <utility>

namespace zezavedi {
namespace {

struct CardBitmap final : IPaintable {
    SdlTexture Pixels;
    Vec2 Size{};
};

SDL_BlendMode PremultipliedBlending() {
    // The result is the source plus the destination times one minus the source's alpha.
    // Half-covered white, 128 in all four channels, gives 128 over black; ordinary alpha blending
    // would multiply by alpha again and give 64.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdl(Color color) {
    const Texel texel = Texel::From(color);
    return {texel.R, texel.G, texel.B, texel.A};
}

}  // namespace

bool CardPainter::Suits(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    // Setting the mode is itself the test, since SDL returns an error when the driver cannot do a
    // custom blend.
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
           SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlending()) == 0;
}

CardPainter::CardPainter(SDL_Renderer& renderer) : _renderer(renderer) {
    SDL_SetRenderDrawBlendMode(&_renderer, PremultipliedBlending());
}

std::unique_ptr<IPaintable> CardPainter::Prepare(Bitmap bitmap) {
    auto prepared = std::make_unique<CardBitmap>();
    prepared->Size = Vec2(bitmap.Width, bitmap.Height);
    prepared->Pixels.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.Width, bitmap.Height));
    SDL_Texture* texture = prepared->Pixels.get();
    if (!texture) {
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, bitmap.Texels.data(), bitmap.BytesPerRow());
    SDL_SetTextureBlendMode(texture, PremultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return prepared;
}

void CardPainter::Clear(glm::ivec2 /*size*/, Color color) {
    const SDL_Color fill = ToSdl(color);
    // Were the old clip still remembered, a SetClip with the same rectangle in the new frame would
    // be skipped and the frame left unclipped.
    _clip = {};
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_SetRenderDrawColor(&_renderer, fill.r, fill.g, fill.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&_renderer);
}

void CardPainter::SetClip(const Rect& clip) {
    if (std::exchange(_clip, clip) != clip) {
        const SDL_Rect box = ToSdl(clip);
        SDL_RenderSetClipRect(&_renderer, &box);
    }
}

void CardPainter::Paint(const Quad& quad, const IPaintable* bitmap) {
    // The cast is unchecked, so the bitmap must come from this class's Prepare. Null paints the
    // quad in its plain colours.
    const auto* card = static_cast<const CardBitmap*>(bitmap);
    // The edge of a mirrored bitmap may lie a rounding error outside it, which SDL would refuse.
    const auto inBitmap = [card](Vec2 source) {
        return card ? glm::clamp(source / card->Size, 0.0F, 1.0F) : Vec2();
    };
    const Vec2 from = inBitmap(quad.SourceFrom);
    const Vec2 to = inBitmap(quad.SourceTo);
    const auto vertex = [&quad](std::size_t corner, Color color, float u, float v) {
        return SDL_Vertex{{quad.Corners[corner].x, quad.Corners[corner].y}, ToSdl(color), {u, v}};
    };
    // Corners 0 and 1 take the first colour, 2 and 3 the second, so a gradient runs between those
    // two edges.
    const std::array vertices{vertex(0, quad.ColorFrom, from.x, from.y),
                              vertex(1, quad.ColorFrom, to.x, from.y), vertex(2, quad.ColorTo, to.x, to.y),
                              vertex(3, quad.ColorTo, from.x, to.y)};
    constexpr std::array Triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(&_renderer, card ? card->Pixels.get() : nullptr, vertices.data(), vertices.size(),
                       Triangles.data(), Triangles.size());
}

void CardPainter::Finish() {
    SDL_RenderPresent(&_renderer);
}

}  // namespace zezavedi
