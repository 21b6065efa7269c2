/*
 * Turns textures with straight alpha into premultiplied texels, and derives smaller, framed,
 * masked or white copies from them. The operations leave their source as it is and return a new
 * bitmap. Whatever fades a texel must scale all four channels alike, or its colour would no longer
 * match its alpha.
 */
#include "engine/graphics/rendering/Bitmap.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Texture.h"

namespace zezavedi {
namespace {

/// The range of brightness over which a cut-off fades, which keeps its edge smooth.
constexpr float CutoffSoftness = 0.04F;

std::uint8_t Scaled(unsigned channel, unsigned by) {
    // Adding 127 rounds to the nearest: 200 by 128 gives 25727 / 255 = 100.
    return static_cast<std::uint8_t>((channel * by + 127) / 255);
}

Texel MeanOf(const Bitmap& bitmap, int left, int right, int top, int bottom) {
    std::array<std::uint64_t, 4> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Texel texel = bitmap.At(x, y);
            sum = {sum[0] + texel.R, sum[1] + texel.G, sum[2] + texel.B, sum[3] + texel.A};
        }
    }
    // The range must hold at least one pixel, since the sums are divided by this. Half of it is
    // added below to round to the nearest.
    const auto count = static_cast<std::uint64_t>(right - left) * (bottom - top);
    const auto mean = [&](int channel) {
        return static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
    };
    return {mean(0), mean(1), mean(2), mean(3)};
}

}  // namespace

Texel Texel::From(Color color) {
    const auto byte = [](float channel) {
        // The order of the arguments matters: with 0 first, `std::max` turns a channel that is not
        // a number into 0. A channel of 0.5 becomes 128.
        return static_cast<std::uint8_t>(std::min(std::max(0.0F, channel), 1.0F) * 255 + 0.5F);
    };
    return {byte(color.R), byte(color.G), byte(color.B), byte(color.A)};
}

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<Texel>(static_cast<std::size_t>(width) * height)};
}

Bitmap Bitmap::From(const Texture& texture) {
    Bitmap bitmap = Blank(texture.Width(), texture.Height());
    const std::uint8_t* bytes = texture.Bytes().data();
    for (Texel& texel : bitmap.Texels) {
        const std::uint8_t alpha = bytes[3];
        texel = {Scaled(bytes[0], alpha), Scaled(bytes[1], alpha), Scaled(bytes[2], alpha), alpha};
        bytes += sizeof(Texel);
    }
    return bitmap;
}

Bitmap Bitmap::ShrunkTo(int width, int height) const {
    Bitmap shrunk = Blank(std::min(width, Width), std::min(height, Height));
    for (int y = 0; y < shrunk.Height; ++y) {
        for (int x = 0; x < shrunk.Width; ++x) {
            // Neighbouring ranges meet without gap or overlap: 5 columns shrunk to 2 are split
            // into 0 to 2 and 2 to 5. As the size never grows, no range is empty.
            shrunk.At(x, y) = MeanOf(*this, x * Width / shrunk.Width, (x + 1) * Width / shrunk.Width,
                                     y * Height / shrunk.Height, (y + 1) * Height / shrunk.Height);
        }
    }
    return shrunk;
}

Bitmap Bitmap::Framed() const {
    if (IsEmpty()) {
        return {};
    }
    Bitmap framed = Blank(Width + 2, Height + 2);
    for (int y = 0; y < Height; ++y) {
        std::copy_n(&At(0, y), Width, &framed.At(1, y + 1));
    }
    return framed;
}

Bitmap Bitmap::CutOff(const Bitmap& mask, float cutoff) const {
    Bitmap cut = *this;
    // An empty mask hides nothing, and the plain copy is returned.
    for (int y = 0; y < Height && !mask.IsEmpty(); ++y) {
        for (int x = 0; x < Width; ++x) {
            // Takes the nearest mask pixel without blending: a mask 2 wide over a bitmap 4 wide is
            // read at columns 0, 0, 1, 1.
            const Texel gate = mask.At(x * mask.Width / Width, y * mask.Height / Height);
            const unsigned shown = ShownUnder(BrightnessOf(gate), cutoff);
            Texel& texel = cut.At(x, y);
            texel = {Scaled(texel.R, shown), Scaled(texel.G, shown), Scaled(texel.B, shown),
                     Scaled(texel.A, shown)};
        }
    }
    return cut;
}

float Bitmap::BrightnessOf(Texel gate) {
    return static_cast<float>(gate.R + gate.G + gate.B) / (3 * 255);
}

unsigned Bitmap::ShownUnder(float brightness, float cutoff) {
    // With a cut-off of 0.5, a brightness of 0.5 leaves 0, 0.52 leaves 127, and 0.54 or more
    // leaves 255.
    return static_cast<unsigned>(255 * std::clamp((brightness - cutoff) / CutoffSoftness, 0.0F, 1.0F));
}

Bitmap Bitmap::Silhouette() const {
    Bitmap silhouette = *this;
    for (Texel& texel : silhouette.Texels) {
        texel = Texel::Coverage(texel.A);
    }
    return silhouette;
}

}  // namespace zezavedi
