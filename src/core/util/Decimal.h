// An exact decimal number, for money: a 96-bit mantissa, a sign, and a scale of 0 to 28 decimal places.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zezavedi {

/// A result that needs more digits is rounded, halves to even; one that is too large throws
/// `std::overflow_error`. The scale is kept, so 1.50 equals 1.5 but prints differently.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    /// `units` divided by ten to the power of `scale`: `Decimal(15, 1)` is 1.5.
    constexpr Decimal(std::int64_t units, int scale = 0) : _scale(scale), _isNegative(units < 0) {
        const auto bits = static_cast<std::uint64_t>(units);
        const std::uint64_t magnitude = units < 0 ? 0 - bits : bits;
        _mantissa = {static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32), 0};
    }
    template <std::floating_point Inexact>
    Decimal(Inexact) = delete;

    /// To 15 significant digits. Nothing for what is too large or not a number.
    static std::optional<Decimal> FromDouble(double value);
    /// Digits with an optional sign, point and exponent.
    static std::optional<Decimal> Parse(std::string_view text);

    /// The mantissa's low, middle and high words, then the scale in bits 16 to 23 and the sign in bit 31.
    using Bits = std::array<std::uint32_t, 4>;
    static std::optional<Decimal> FromBits(const Bits& bits);
    Bits ToBits() const;

    double ToDouble() const;
    /// Drops the fraction.
    std::int64_t ToLong() const;
    /// To at most that many decimal places; a half goes away from zero.
    Decimal Round(int decimals) const;
    std::string ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }

    std::weak_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    /// The same number with room for any intermediate result.
    struct Wide;

    std::array<std::uint32_t, 3> _mantissa{};
    int _scale = 0;
    bool _isNegative = false;
};

}  // namespace zezavedi
