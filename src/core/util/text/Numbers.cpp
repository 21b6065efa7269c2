/*
 * Writes numbers and truth values as text and reads them back. The two sides depend on each other:
 * `ParseNumber` accepts only the infinity and NaN spellings that `NumberText` writes, and
 * `FixedText` sends its value through both. A change to one spelling or digit count therefore
 * reaches the others.
 */
#include "core/util/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

#include "core/util/text/StringExtensions.h"
#include "engine/text/Ascii.h"

namespace zezavedi {
namespace {

// Few enough digits to hide binary noise: 0.1 + 0.2 is written as "0.3".
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

std::string GeneralText(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Also catches negative zero, which would otherwise be written with its sign.
    if (value == 0) {
        return "0";
    }
    char text[32];
    char* const end = std::to_chars(text, std::end(text), value, std::chars_format::general, digits).ptr;
    std::replace(text, end, 'e', 'E');
    return {text, end};
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // "+5" reads as 5, but "+-5" keeps its plus, so that it cannot pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const std::optional<Number> value = Ascii::ToNumber<Number>(text);
    if constexpr (std::is_floating_point_v<Number>) {
        // Of the spellings that the library knows, such as "inf", only ours count.
        if (value && !std::isfinite(*value) && text != NumberText(*value)) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::string NumberText(double value) {
    return GeneralText(value, DoubleDigits);
}

std::string NumberText(float value) {
    return GeneralText(value, FloatDigits);
}

std::string FixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return NumberText(value);
    }
    // Going through the general form makes 1.005 a half, as it looks, though its binary value is a little
    // less.
    const double scale = std::pow(10.0, decimals);
    // 1.005 * 100 is slightly below 100.5; 15 digits make it "100.5", which rounds to 101 and
    // gives "1.01".
    const double scaled = ParseDouble(NumberText(value * scale)).value_or(value * scale);
    // `std::round` takes halves away from zero, unlike `RoundHalfEven`. If scaling overflows, the
    // value stays as it is.
    const double rounded = std::isfinite(scaled) ? std::round(scaled) / scale : value;
    // Replaces negative zero, so -0.001 with two decimals is "0.00" without a sign.
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    for (const bool value : {true, false}) {
        if (EqualsIgnoreCase(Trim(text), BoolText(value))) {
            return value;
        }
    }
    return std::nullopt;
}

int RoundHalfEven(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let NaN through, and casting it or a number outside the range of `int` is
    // undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4; 3e9 gives the largest
    // `int`.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace zezavedi
