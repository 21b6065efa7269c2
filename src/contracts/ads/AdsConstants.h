// The units of ad revenue, and the names under which the analytics backends know formats and mediations.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "contracts/ads/AdTypes.h"
#include "core/util/Decimal.h"

namespace zezavedi::AdsConstants {

inline constexpr std::int64_t DollarsToMicroDollars = 1'000'000;
inline constexpr Decimal MicroDollarsToDollars{1, 6};

/// For revenue reports. `None` has no name.
std::optional<std::string_view> AdPlatformMap(AdsMediationType mediation);
/// For the ad-impression event. `None` has no name.
std::optional<std::string_view> MediationAnalyticsName(AdsMediationType mediation);

std::string_view TypeToString(AdType type);

}  // namespace zezavedi::AdsConstants
