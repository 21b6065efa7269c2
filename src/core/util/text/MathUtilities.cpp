/*
 * Turns single digits and whole integers into hexadecimal or binary text. Negative integers are
 * written by their two's complement bits.
 */
#include "core/util/text/MathUtilities.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace zezavedi::MathUtilities {
namespace {

constexpr int LastHexDigit = 15;
constexpr int IntBits = 32;

}  // namespace

int HexToDecimal(char digit) {
    // `from_chars` leaves the value untouched when it fails, so this start is the answer for
    // anything but a digit.
    unsigned value = LastHexDigit;
    std::from_chars(&digit, &digit + 1, value, 16);
    return static_cast<int>(value);
}

char DecimalToHexChar(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'A' + std::min(value, LastHexDigit) - 10);
}

std::string DecimalToHex8(int value) {
    // The width only pads, so the mask is what limits the length: -1 gives "FF".
    return fmt::format("{:02X}", value & 0xFF);
}

std::string DecimalToHex24(int value) {
    return fmt::format("{:06X}", value & 0xFFFFFF);
}

std::string DecimalToHex32(int value) {
    return fmt::format("{:08X}", static_cast<std::uint32_t>(value));
}

std::string IntToBinary(int value, int bits) {
    std::string text;
    for (int position = std::min(bits, IntBits); position > 0; --position) {
        // The blank goes before a byte's top bit: 5 in 12 bits is "0000 00000101". The exception
        // for 32 keeps a full-width text from starting with one.
        if (position % 8 == 0 && position != IntBits) {
            text += ' ';
        }
        text += (value >> (position - 1) & 1) != 0 ? '1' : '0';
    }
    return text;
}

}  // namespace zezavedi::MathUtilities
