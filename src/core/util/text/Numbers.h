// Numbers and truth values to and from text, the same on every host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi {

/// The general form: at most 15 significant digits (7 of a float), no trailing zeros, and an exponent as in
/// "1E+15" or "1E-05" for what is very large or very small. Also "NaN", "Infinity" and "-Infinity".
std::string NumberText(double value);
std::string NumberText(float value);
/// With exactly that many decimals; a half goes away from zero.
std::string FixedText(double value, int decimals);
/// "True" or "False".
std::string BoolText(bool value);

/// These allow white space around the value and a sign before a number, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The nearest integer, a half going to the even one. What an int cannot hold gives its nearest limit.
int RoundHalfEven(double value);

}  // namespace zezavedi
