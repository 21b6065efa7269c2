// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace zezavedi {

// Holds a colour as four floats, with helpers to build, tint and blend it; nothing here clamps, so
// a result can leave the usual range if its inputs do.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 (about 0.502) and 0.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

// Alpha is blended apart from the colour, so halfway from `White` to `Clear` is 0.5 in all four
// channels.
constexpr Color Mix(Color from, Color to, float share) {
    const auto mix = [share](float a, float b) { return a * (1 - share) + b * share; };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
}

}  // namespace zezavedi
