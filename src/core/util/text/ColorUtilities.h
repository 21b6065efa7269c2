// The palette of the debug texts, and colours to and from hexadecimal digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace zezavedi::ColorUtilities {

/// From 0xRRGGBBAA.
constexpr Color HexToColor(std::uint32_t value) {
    return Color::Hex(value >> 8, static_cast<float>(value & 0xFFU) / 255);
}

constexpr Color IntToColor(int value) {
    return HexToColor(static_cast<std::uint32_t>(value));
}

inline constexpr Color White = HexToColor(0xFFFFFFFF);
inline constexpr Color Yellow = HexToColor(0xFFFF62FF);
inline constexpr Color Green = HexToColor(0x61FF72FF);
inline constexpr Color Red = HexToColor(0xFF7862FF);
inline constexpr Color Cyan = HexToColor(0x6CFFFDFF);
inline constexpr Color Gray = HexToColor(0xC3C3C3FF);
inline constexpr Color Blue = HexToColor(0x5698FFFF);
/// Pure green, in spite of its name.
inline constexpr Color Magenta = HexToColor(0x00FF00FF);
inline constexpr Color YellowDark = HexToColor(0x7B7200FF);
inline constexpr Color GreenDark = HexToColor(0x00961AFF);
inline constexpr Color RedDark = HexToColor(0xBA0801FF);
inline constexpr Color CyanDark = HexToColor(0x008B91FF);

/// Wraps a text in the tags of a colour: `ToGreen("ready")`.
struct Painter {
    Color Paint;

    std::string operator()(std::string_view text) const;
};

inline constexpr Painter ToWhite{White};
inline constexpr Painter ToYellow{Yellow};
inline constexpr Painter ToGreen{Green};
inline constexpr Painter ToRed{Red};
inline constexpr Painter ToCyan{Cyan};
inline constexpr Painter ToGray{Gray};
inline constexpr Painter ToBlue{Blue};
inline constexpr Painter ToMagenta{Magenta};
inline constexpr Painter ToYellowDark{YellowDark};
inline constexpr Painter ToGreenDark{GreenDark};
inline constexpr Painter ToRedDark{RedDark};
inline constexpr Painter ToCyanDark{CyanDark};

/// 0xRRGGBBAA. A channel outside 0 to 1 spills into its neighbour.
int ColorToInt(Color color);
/// 0xAARRGGBB.
std::uint32_t ToUint(Color color);

/// RRGGBBAA, RRGGBB and AA.
std::string EncodeColor32(Color color);
std::string EncodeColor24(Color color);
std::string EncodeAlpha(float alpha);

/// These throw `std::out_of_range` when the text ends before the digits do.
Color ParseColor24(std::string_view text, std::size_t offset = 0);
Color ParseColor32(std::string_view text, std::size_t offset = 0);
/// The two digits that follow the character at `index`.
float ParseAlpha(std::string_view text, std::size_t index);

inline constexpr auto& Encode32 = EncodeColor32;
inline constexpr auto& Encode = EncodeColor24;
inline constexpr auto& ParseColor = ParseColor24;

/// The alpha is clamped to 0 to 1.
Color SetAlpha(Color color, float alpha);

}  // namespace zezavedi::ColorUtilities
