// Arithmetic on four pixels at once. The compiler turns it into the vector instructions of any processor.
#pragma once

#include <bit>
#include <cstdint>

namespace zezavedi {

/// Each lane holds the bytes of a `Texel`, or a plain number.
using FourTexels = std::uint32_t __attribute__((vector_size(16)));

namespace FourAtOnce {

/// Weights run from 0 to this, so that a shift divides by them.
inline constexpr unsigned FullWeight = 256;

/// Two of each pixel's four channels, with room for a product.
using Channels = std::uint16_t __attribute__((vector_size(16)));

inline Channels Even(FourTexels texels) {
    return std::bit_cast<Channels>(texels) & 0xFF;
}

inline Channels Odd(FourTexels texels) {
    return std::bit_cast<Channels>(texels) >> 8;
}

/// Each pixel's number, once for each of its two channels.
inline Channels Twice(FourTexels numbers) {
    return std::bit_cast<Channels>(numbers | numbers << 16);
}

/// Pixels made of the high bytes of the products.
inline FourTexels Joined(Channels even, Channels odd) {
    return std::bit_cast<FourTexels>(even >> 8 | (odd & 0xFF00));
}

inline FourTexels Between(FourTexels from, FourTexels to, FourTexels weights) {
    const Channels weight = Twice(weights);
    const Channels rest = std::uint16_t{FullWeight} - weight;
    constexpr std::uint16_t Half = FullWeight / 2;
    return Joined(Even(from) * rest + Even(to) * weight + Half, Odd(from) * rest + Odd(to) * weight + Half);
}

inline FourTexels Tinted(FourTexels texels, FourTexels tints) {
    return Joined(Even(texels) * (Even(tints) + 1), Odd(texels) * (Odd(tints) + 1));
}

/// No channel overflows, since none of `above` is greater than its alpha.
inline FourTexels Over(FourTexels above, FourTexels below) {
    constexpr int AlphaShift = std::endian::native == std::endian::little ? 24 : 0;
    const Channels left = Twice(~above >> AlphaShift & 0xFF);
    // Its high byte is the product divided by 255, rounded.
    const auto dimmed = [left](Channels channels) {
        const Channels product = channels * left + 128;
        return product + (product >> 8);
    };
    return above + Joined(dimmed(Even(below)), dimmed(Odd(below)));
}

}  // namespace FourAtOnce

}  // namespace zezavedi
