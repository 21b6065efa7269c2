// The waterfalls of the two post-bidding mediations: the server's where it has them, or else the asset's.
#pragma once

#include <optional>

#include "ads/config/MediationRuntimeData.h"
#include "contracts/ads/AdsConfiguration.h"
#include "contracts/remoteconfig/IRemoteConfig.h"

namespace zezavedi::ads {

inline constexpr float ImpressionsPerCpm = 1000;

/// Nothing for the other mediations. The prices of `PBMax` are those of one impression; the prices of
/// `PBMaxFloor` stay as they were configured.
std::optional<WaterfallAdUnitSet> SetupPostBidding(const AdsConfiguration& config,
                                                   AdsMediationType mediationType, const IRemoteConfig& rc);

}  // namespace zezavedi::ads
