// Hexadecimal and binary texts, and two small sums. Hexadecimal digits are upper case.
#pragma once

#include <cstdint>
#include <string>

namespace zezavedi::MathUtilities {

/// Any other character counts as F.
int HexToDecimal(char digit);
/// 16 and more give F.
char DecimalToHexChar(int value);

/// The low 8, 24 or 32 bits.
std::string DecimalToHex8(int value);
std::string DecimalToHex24(int value);
std::string DecimalToHex32(int value);
/// The low bits, with a blank between bytes.
std::string IntToBinary(int value, int bits);

constexpr std::int64_t BytesToMBytes(std::int64_t bytes) {
    return bytes / (1024 * 1024);
}

/// The next step of a cycle through 0 to `length - 1`.
constexpr int Repeat(int value, int length) {
    return value + 1 < length ? value + 1 : 0;
}

}  // namespace zezavedi::MathUtilities
