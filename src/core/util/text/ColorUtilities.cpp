/*
 * Packs colours into integers, writes them as hexadecimal digits and reads them back. The encoders
 * for whole colours go through `ColorToInt`, which does not clamp; all the parsers go through
 * `ChannelAt`.
 */
#include "core/util/text/ColorUtilities.h"

#include <algorithm>

#include "core/util/text/MathUtilities.h"
#include "core/util/text/Numbers.h"
#include "core/util/text/UiUtilities.h"

namespace zezavedi::ColorUtilities {
namespace {

using namespace MathUtilities;

std::uint32_t ByteOf(float channel) {
    // Nothing limits the result to eight bits: a channel of 2.0 gives 510, or 0x1FE.
    return static_cast<std::uint32_t>(RoundHalfEven(channel * 255));
}

std::uint32_t ClampedByteOf(float channel) {
    return ByteOf(std::clamp(channel, 0.0F, 1.0F));
}

float ChannelAt(std::string_view text, std::size_t offset) {
    // "80" gives 8 * 16 + 0 = 128, or about 0.502. `at` throws instead of reading past the end,
    // while a character that is no digit counts as 15.
    return static_cast<float>(HexToDecimal(text.at(offset)) * 16 + HexToDecimal(text.at(offset + 1))) / 255;
}

}  // namespace

std::string Painter::operator()(std::string_view text) const {
    return UiUtilities::ColoredText(text, Paint);
}

int ColorToInt(Color color) {
    // A red of 128 or more sets the top bit and makes the result negative; the digits stay right,
    // since the text functions work on the bits.
    return static_cast<int>(ByteOf(color.R) << 24 | ByteOf(color.G) << 16 | ByteOf(color.B) << 8 |
                            ByteOf(color.A));
}

std::uint32_t ToUint(Color color) {
    return ClampedByteOf(color.A) << 24 | ClampedByteOf(color.R) << 16 | ClampedByteOf(color.G) << 8 |
           ClampedByteOf(color.B);
}

std::string EncodeColor32(Color color) {
    return DecimalToHex32(ColorToInt(color));
}

std::string EncodeColor24(Color color) {
    // The shift drops alpha. For a negative value it also fills the top with ones, which
    // `DecimalToHex24` masks off.
    return DecimalToHex24(ColorToInt(color) >> 8);
}

std::string EncodeAlpha(float alpha) {
    return DecimalToHex8(static_cast<int>(ClampedByteOf(alpha)));
}

Color ParseColor24(std::string_view text, std::size_t offset) {
    return {ChannelAt(text, offset), ChannelAt(text, offset + 2), ChannelAt(text, offset + 4)};
}

Color ParseColor32(std::string_view text, std::size_t offset) {
    return ParseColor24(text, offset).WithAlpha(ChannelAt(text, offset + 6));
}

float ParseAlpha(std::string_view text, std::size_t index) {
    return ChannelAt(text, index + 1);
}

Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(std::clamp(alpha, 0.0F, 1.0F));
}

}  // namespace zezavedi::ColorUtilities
