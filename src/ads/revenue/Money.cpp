/*
 * Converts and prints amounts in decimal arithmetic, so no binary rounding creeps in.
 */
#include "ads/revenue/Money.h"

#include <algorithm>
#include <limits>

#include "contracts/ads/AdsConstants.h"

namespace zezavedi::ads {

Decimal ToDollars(const Decimal& microDollars) {
    return microDollars * AdsConstants::MicroDollarsToDollars;
}

Decimal ToMicroDollars(const Decimal& dollars) {
    constexpr Decimal largest = std::numeric_limits<std::int64_t>::max();
    // The clamp must come before the multiplication, which is the step that could leave the range
    // of Decimal.
    return std::clamp(dollars, -largest, largest) * AdsConstants::DollarsToMicroDollars;
}

std::string BriefAmount(const std::optional<Decimal>& amount, int decimals) {
    const Decimal rounded = amount.value_or(0).Round(decimals);
    if (rounded == 0) {
        return {};
    }
    std::string digits = (rounded < 0 ? -rounded : rounded).ToString();
    // Only digits after a point may lose their zeros, or "10" would become "1". The zeros go first
    // and then a bare point: "2.00" becomes "2." and then "2", while "0.50" becomes "0.5" and then
    // ".5".
    if (digits.find('.') != std::string::npos) {
        digits.erase(digits.find_last_not_of('0') + 1);
        digits.erase(digits.find_last_not_of('.') + 1);
        digits.erase(0, digits.find_first_not_of('0'));
    }
    return rounded < 0 ? "-" + digits : digits;
}

std::string DollarsAndCents(const Decimal& dollars) {
    // A sum keeps the larger scale of its terms.
    constexpr Decimal noCents(0, 2);
    return (dollars.Round(2) + noCents).ToString();
}

}  // namespace zezavedi::ads
