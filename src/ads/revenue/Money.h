// Exact conversions between dollars and micro-dollars, and the forms in which amounts are printed.
#pragma once

#include <optional>
#include <string>

#include "core/util/Decimal.h"

namespace zezavedi::ads {

inline constexpr const char* RevenueCurrency = "USD";

Decimal ToDollars(const Decimal& microDollars);
/// An amount that no sum could ever reach is cut down to one that still fits.
Decimal ToMicroDollars(const Decimal& dollars);

/// With at most that many decimals and no zero that can be spared: 0.1 is ".1". Zero and nothing are empty.
std::string BriefAmount(const std::optional<Decimal>& amount, int decimals);
/// With two decimals.
std::string DollarsAndCents(const Decimal& dollars);

}  // namespace zezavedi::ads
