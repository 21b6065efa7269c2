#include "engine/graphics/rendering/RoundedCorner.h"

#include <algorithm>
#include <cmath>

namespace zezavedi {
namespace {

/// How much of a pixel is covered when its centre is that far inside an edge.
float CoverageAt(float depth, float blur) {
    const float share = std::clamp(0.5F + depth / std::max(2 * blur, 1.0F), 0.0F, 1.0F);
    return blur > 0 ? share * share * (3 - 2 * share) : share;
}

}  // namespace

int RoundedCorner::Outside() const {
    return static_cast<int>(std::ceil(Blur)) + 1;
}

int RoundedCorner::Inside() const {
    return static_cast<int>(std::ceil(std::max({Radius, Thickness, Blur}))) + 1;
}

Bitmap RoundedCorner::Rasterize() const {
    const int outside = Outside();
    const int size = outside + Inside();
    // Light spreads round a corner, so a blurred one is never sharper than its blur.
    const float radius = std::max(Radius, Blur);
    Bitmap bitmap = Bitmap::Blank(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float left = radius - (static_cast<float>(x - outside) + 0.5F);
            const float above = radius - (static_cast<float>(y - outside) + 0.5F);
            const float depth = radius - (left > 0 && above > 0 ? std::sqrt(left * left + above * above)
                                                                : std::max(left, above));
            const float hole = Thickness > 0 ? CoverageAt(depth - Thickness, Blur) : 0;
            bitmap.At(x, y) =
                Texel::Coverage(static_cast<std::uint8_t>((CoverageAt(depth, Blur) - hole) * 255 + 0.5F));
        }
    }
    return bitmap;
}

}  // namespace zezavedi
