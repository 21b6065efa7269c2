// Pixels as the renderer keeps them. Their colours are multiplied by their alpha, so that blending two
// neighbours never darkens an edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace zezavedi {

class Texture;

struct Texel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    /// Channel for channel.
    static Texel From(Color color);
    /// White, covering that much of the pixel.
    static constexpr Texel Coverage(std::uint8_t amount) { return {amount, amount, amount, amount}; }

    bool operator==(const Texel&) const = default;
};

/// Rows run from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Texel> Texels;

    static Bitmap Blank(int width, int height);
    static Bitmap From(const Texture& texture);

    bool IsEmpty() const { return Texels.empty(); }
    std::size_t ByteCount() const { return Texels.size() * sizeof(Texel); }
    int BytesPerRow() const { return Width * static_cast<int>(sizeof(Texel)); }
    Texel& At(int x, int y) { return Texels[static_cast<std::size_t>(y) * Width + x]; }
    const Texel& At(int x, int y) const { return Texels[static_cast<std::size_t>(y) * Width + x]; }

    /// Each new pixel is the mean of those it covers. The size never grows.
    Bitmap ShrunkTo(int width, int height) const;
    /// With a transparent pixel all round, which gives a picture smooth edges at any angle.
    Bitmap Framed() const;
    /// What is left where a mask, stretched over the bitmap, is brighter than the cut-off.
    Bitmap CutOff(const Bitmap& mask, float cutoff) const;
    /// How bright a pixel of a mask is, from 0 to 1.
    static float BrightnessOf(Texel gate);
    /// How much of a pixel a cut-off leaves, from 0 to 255, where its mask has that brightness. It never
    /// falls as the brightness grows.
    static unsigned ShownUnder(float brightness, float cutoff);
    /// White, with this bitmap's alpha.
    Bitmap Silhouette() const;
};

}  // namespace zezavedi
