/*
 * Resizes a texture by walking over the new pixels, mapping each back to a point of the source,
 * and letting the chosen filter compute a colour there. The source is only read; the result is a
 * new texture.
 */
#include "core/util/scene/TextureExtensions.h"

#include <utility>

#include "core/util/text/Numbers.h"

namespace zezavedi::TextureExtensions {
namespace {

// Mixes along the two nearest rows, then between them. At x 2.25 columns 2 and 3 are mixed with a
// share of 0.25; at a whole coordinate both are the same column.
Color Interpolate(const Texture& source, Vec2 point) {
    const glm::ivec2 low = glm::floor(point);
    const glm::ivec2 high = glm::ceil(point);
    const Vec2 share = glm::fract(point);
    const auto alongRow = [&](int y) {
        return Mix(source.Pixel(low.x, y), source.Pixel(high.x, y), share.x);
    };
    return Mix(alongRow(low.y), alongRow(high.y), share.y);
}

Color Average(const Texture& source, Vec2 centre, Vec2 extent) {
    // The window is cut to the texture, and `end` is exclusive. With an extent of 2, centre 2
    // covers columns 1 and 2, but centre 0 covers only column 0.
    const glm::ivec2 first = glm::max(glm::floor(centre - extent / 2.0F), Vec2(0));
    const glm::ivec2 end = glm::min(glm::ceil(centre + extent / 2.0F), Vec2(source.Width(), source.Height()));
    glm::vec4 sum(0);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color pixel = source.Pixel(x, y);
            sum += glm::vec4(pixel.R, pixel.G, pixel.B, pixel.A);
        }
    }
    // Divides by the pixels left after the cut, so edges do not darken.
    const glm::vec4 mean = sum / static_cast<float>((end.x - first.x) * (end.y - first.y));
    return {mean.r, mean.g, mean.b, mean.a};
}

/// `extent` is how much of the source one new pixel covers.
Color Sample(const Texture& source, ImageFilterMode mode, Vec2 point, Vec2 extent) {
    switch (mode) {
        case ImageFilterMode::Nearest: return source.Pixel(RoundHalfEven(point.x), RoundHalfEven(point.y));
        case ImageFilterMode::Biliner: return Interpolate(source, point);
        case ImageFilterMode::Average: return Average(source, point, extent);
    }
    return Color::Clear();
}

}  // namespace

Sprite ToSprite(Texture texture) {
    return Sprite::FromTexture(std::move(texture));
}

Texture ResizeTexture(const Texture& source, ImageFilterMode mode, float scale) {
    const Vec2 sourceSize(source.Width(), source.Height());
    // Rounding can change the ratio: 5 pixels at scale 0.5 become 2, not 2.5. The loop therefore
    // works from the two real sizes instead of `scale`, and each new pixel covers 2.5 old ones.
    Texture resized(RoundHalfEven(sourceSize.x * scale), RoundHalfEven(sourceSize.y * scale));
    const Vec2 size(resized.Width(), resized.Height());
    for (int y = 0; y < resized.Height(); ++y) {
        for (int x = 0; x < resized.Width(); ++x) {
            resized.SetPixel(x, y, Sample(source, mode, Vec2(x, y) / size * sourceSize, sourceSize / size));
        }
    }
    return resized;
}

}  // namespace zezavedi::TextureExtensions
