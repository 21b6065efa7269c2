/*
 * Does decimal arithmetic by widening. Operands become Wide, a signed integer of unlimited size
 * with a scale; the calculation runs there, and Narrow packs the result into 96 bits, giving up
 * decimal places until it fits. When even the whole part is too large, Narrow returns nothing:
 * Parse and FromDouble pass that on, while Round, addition and multiplication throw through
 * OrThrow.
 */
#include "core/util/Decimal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <boost/multiprecision/cpp_int.hpp>

#include "core/util/text/Numbers.h"
#include "core/util/text/StringExtensions.h"

namespace zezavedi {
namespace {

using Integer =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr int WordBits = 32;
constexpr int MantissaBits = 96;
constexpr int ScaleShift = 16;
constexpr std::uint32_t SignBit = 1U << 31;
/// Bounds the work that a text can ask for; every double fits within it.
constexpr int MaxParsedDigits = 400;

// The exponent must not be negative, since the cast would turn it into a huge one.
Integer PowerOfTen(int exponent) {
    return pow(Integer(10), static_cast<unsigned>(exponent));
}

Decimal OrThrow(const std::optional<Decimal>& result) {
    if (!result) {
        throw std::overflow_error("The number is too large for a decimal.");
    }
    return *result;
}

}  // namespace

// The value is Units divided by ten to the power of Scale. Scale may lie outside 0 to 28 here:
// "1e5" is parsed with scale -5.
struct Decimal::Wide {
    enum class Half { ToEven, AwayFromZero };

    Wide(Integer units, int scale) : Units(std::move(units)), Scale(scale) {}

    explicit Wide(const Decimal& value) : Scale(value._scale) {
        // The mantissa stores its low word first, so the words are taken in reverse.
        for (auto word = value._mantissa.rbegin(); word != value._mantissa.rend(); ++word) {
            Units = (Units << WordBits) + *word;
        }
        // Zero has no sign in Units, so a negative zero compares and prints as plain zero.
        Units *= value._isNegative ? -1 : 1;
    }

    Integer UnitsAt(int scale, Half half = Half::ToEven) const {
        if (scale >= Scale) {
            return Units * PowerOfTen(scale - Scale);
        }
        const Integer divisor = PowerOfTen(Scale - scale);
        // Division drops the fraction toward zero. 25 at scale 1, brought to scale 0, leaves 2 and
        // a rest of 5, exactly half: ToEven keeps 2 and AwayFromZero gives 3.
        const Integer whole = Units / divisor;
        const Integer twiceRest = abs(Units % divisor) * 2;
        const bool halfGoesUp = half == Half::AwayFromZero || whole % 2 != 0;
        // The step takes the sign of Units because whole may be 0: -0.7 must become -1.
        return twiceRest > divisor || (twiceRest == divisor && halfGoesUp) ? whole + Units.sign() : whole;
    }

    /// With as many of the decimal places as fit.
    std::optional<Decimal> Narrow() const {
        // Each try rounds the original Units afresh, so rounding errors don't add up.
        // 7.9228162514264337593543950336 needs 97 bits at 28 places, and so becomes
        // 7.922816251426433759354395034.
        for (int scale = std::clamp(Scale, 0, MaxScale); scale >= 0; --scale) {
            Integer magnitude = abs(UnitsAt(scale));
            if (magnitude >> MantissaBits == 0) {
                Decimal value(0, scale);
                value._isNegative = Units < 0;
                for (std::uint32_t& word : value._mantissa) {
                    word = static_cast<std::uint32_t>(magnitude & std::numeric_limits<std::uint32_t>::max());
                    magnitude >>= WordBits;
                }
                return value;
            }
        }
        return std::nullopt;
    }

    Integer Units;
    int Scale;
};

std::optional<Decimal> Decimal::FromDouble(double value) {
    return Parse(NumberText(value));
}

// "-12.5e3" gives the digits 125, one place and the exponent 3, so Wide gets -125 at scale -2,
// which narrows to -12500.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative || text.starts_with('+') ? 1 : 0);

    const std::size_t mark = text.find_first_of("eE");
    const std::optional<int> exponent = mark == std::string_view::npos ? 0 : ParseInt(text.substr(mark + 1));
    std::string digits(text.substr(0, mark));
    int places = 0;
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        places = static_cast<int>(digits.size() - point);
    }
    // A second sign or point fails the digit test. ".5" and "5." pass, but a lone "." leaves no
    // digits.
    if (digits.empty() || digits.size() > MaxParsedDigits ||
        digits.find_first_not_of("0123456789") != std::string::npos || !exponent ||
        *exponent < -MaxParsedDigits || *exponent > MaxParsedDigits) {
        return std::nullopt;
    }
    Integer units;
    for (const char digit : digits) {
        units = units * 10 + (digit - '0');
    }
    return Wide(isNegative ? -units : units, places - *exponent).Narrow();
}

std::optional<Decimal> Decimal::FromBits(const Bits& bits) {
    const std::uint32_t flags = bits[3];
    const std::uint32_t scale = (flags & ~SignBit) >> ScaleShift;
    // Rebuilding the flags from the scale exposes stray low bits: 0x00020000 is scale 2, but
    // 0x00020001 is refused.
    if (scale > MaxScale || (flags & ~SignBit) != scale << ScaleShift) {
        return std::nullopt;
    }
    Decimal value(0, static_cast<int>(scale));
    value._mantissa = {bits[0], bits[1], bits[2]};
    value._isNegative = (flags & SignBit) != 0;
    return value;
}

Decimal::Bits Decimal::ToBits() const {
    const std::uint32_t flags =
        static_cast<std::uint32_t>(_scale) << ScaleShift | (_isNegative ? SignBit : 0);
    return {_mantissa[0], _mantissa[1], _mantissa[2], flags};
}

double Decimal::ToDouble() const {
    return ParseDouble(ToString()).value();
}

std::int64_t Decimal::ToLong() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // Truncates toward zero, so -2.7 gives -2. The range is checked while the number is still
    // wide.
    const Integer whole = Wide(*this).Units / PowerOfTen(_scale);
    if (whole < Limits::min() || whole > Limits::max()) {
        throw std::overflow_error("The decimal is too large for an integer.");
    }
    return static_cast<std::int64_t>(whole);
}

Decimal Decimal::Round(int decimals) const {
    // Places are never added: 1.5 rounded to two stays 1.5. A negative count rounds whole digits,
    // so 1250 to -2 places gives 1300.
    const int scale = std::min(decimals, _scale);
    return OrThrow(Wide(Wide(*this).UnitsAt(scale, Wide::Half::AwayFromZero), scale).Narrow());
}

std::string Decimal::ToString() const {
    const Integer units = Wide(*this).Units;
    std::string digits = abs(units).str();
    if (const auto places = static_cast<std::size_t>(_scale); places > 0) {
        // Pads so that a digit stands before the point: 5 at scale 2 becomes "005", then "0.05".
        digits.insert(0, std::max(digits.size(), places + 1) - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return units < 0 ? "-" + digits : digits;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated._isNegative = !_isNegative;
    return negated;
}

Decimal operator+(const Decimal& left, const Decimal& right) {
    using Wide = Decimal::Wide;
    // Raising both to the larger scale is exact, so only Narrow can round.
    const int scale = std::max(left._scale, right._scale);
    return OrThrow(Wide(Wide(left).UnitsAt(scale) + Wide(right).UnitsAt(scale), scale).Narrow());
}

Decimal operator*(const Decimal& left, const Decimal& right) {
    using Wide = Decimal::Wide;
    return OrThrow(Wide(Wide(left).Units * Wide(right).Units, left._scale + right._scale).Narrow());
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
    // No decimal has more than MaxScale places, so neither side is rounded and 1.50 equals 1.5.
    return Wide(*this).UnitsAt(MaxScale).compare(Wide(other).UnitsAt(MaxScale)) <=> 0;
}

}  // namespace zezavedi
