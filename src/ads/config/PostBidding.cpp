/*
 * Builds the waterfalls for `PBMax` and `PBMaxFloor` from the asset and a remote record that is
 * read anew on each call. SetupPostBidding picks the branch and reads only the record belonging to
 * it. The `PBMax` branch chooses between server and asset for each number and each list, and
 * converts prices to one impression. The `PBMaxFloor` branch chooses for each waterfall as a whole
 * and repeats a single ad unit id at every floor price.
 */
#include "ads/config/PostBidding.h"

#include <fmt/core.h>

#include "ads/config/AdsRemoteConfigData.h"

namespace zezavedi::ads {
namespace {

constexpr std::string_view CommonAdIdPrefix = "ca-app-pub-";

using Waterfall = std::vector<WaterfallAdUnit>;

// The record type brings its own key, so a type cannot be read under the key of another.
template <RemoteRecord T>
T Read(const IRemoteConfig& rc) {
    return RemoteConfigExtensions::Deserialize<T>(rc, T::RemoteConfigKey, AdsLogTag);
}

// Vendor "12" and item "34" give "ca-app-pub-12/34".
std::string AdUnitId(std::string_view vendor, std::string_view item) {
    return fmt::format("{}{}/{}", CommonAdIdPrefix, vendor, item);
}

// Item1 is taken as it stands when it is empty, already has the prefix, or has no second half to
// join. So "ca-app-pub-12/34" ignores Item2, "12" with "34" is joined to the same id, and an empty
// Item1 gives an empty id whatever Item2 holds.
std::string CreateCompleteAdUnitId(const PbMaxFloorWaterfallData& entry) {
    const bool isComplete =
        entry.Item1.empty() || entry.Item1.starts_with(CommonAdIdPrefix) || entry.Item2.empty();
    return isComplete ? entry.Item1 : AdUnitId(entry.Item1, entry.Item2);
}

Waterfall FloorWaterfall(const PbMaxFloorRemoteConfigData::Waterfall& remote, const std::string& localId,
                         const std::vector<float>& localPrices) {
    // The id and the prices come from the same side, never mixed. A remote entry without prices
    // therefore yields an empty waterfall, not the asset's prices.
    const std::string id = remote ? CreateCompleteAdUnitId(*remote) : localId;
    Waterfall waterfall;
    for (const float price : remote ? remote->Values : localPrices) {
        // Prices 3 and 1 with the id "a" give the steps {3, "a"} and {1, "a"}, in the configured
        // order.
        waterfall.push_back({price, id});
    }
    return waterfall;
}

WaterfallAdUnitSet FloorWaterfalls(const PbMaxFloorData& local, const PbMaxFloorRemoteConfigData& remote) {
    const auto perNetwork = [&](const PbMaxFloorRemoteConfigData::Waterfall& entry,
                                const std::string& localId, const std::vector<float>& localPrices) {
        // The network's name follows the source of the waterfall, so a remote entry is not
        // labelled with the asset's network.
        return WaterfallPerNetwork{entry ? remote.Network : local.Network,
                                   FloorWaterfall(entry, localId, localPrices)};
    };
    return {
        .banner = FloorWaterfall(remote.Footer, local.FooterWaterfallId, local.FooterFloorPrices),
        .interstitial =
            FloorWaterfall(remote.Interstitial, local.InterstitialWaterfallId, local.InterstitialFloorPrices),
        .mrec = FloorWaterfall(remote.Mrec, local.MrecWaterfallId, local.MrecFloorPrices),
        .rewarded = FloorWaterfall(remote.Rewarded, local.RewardedWaterfallId, local.RewardedFloorPrices),
        .interstitialPerNetwork = {perNetwork(remote.InterstitialPerNetwork, local.InterstitialPerNetworkId,
                                              local.InterstitialPerNetworkFloorPrices)},
        .rewardedPerNetwork = {perNetwork(remote.RewardedPerNetwork, local.RewardedPerNetworkId,
                                          local.RewardedPerNetworkFloorPrices)},
    };
}

// A remote list replaces the local one whole, even when it is empty; the entries are not merged. A
// price of 2 for a thousand impressions becomes 0.002 for one. Remote ids are put together from
// their halves, while local ones are already complete.
Waterfall CpmWaterfall(const PbMaxRemoteConfigData::Waterfall& remote,
                       const std::vector<PbMaxData::WaterfallAdUnit>& local) {
    Waterfall waterfall;
    if (remote) {
        for (const PbMaxWaterfallData& entry : *remote) {
            waterfall.push_back({entry.Value / ImpressionsPerCpm, AdUnitId(entry.Vendor, entry.Item)});
        }
    } else {
        for (const PbMaxData::WaterfallAdUnit& entry : local) {
            waterfall.push_back({entry.floorPriceCpm / ImpressionsPerCpm, entry.adUnit});
        }
    }
    return waterfall;
}

WaterfallAdUnitSet CpmWaterfalls(const PbMaxData& local, const PbMaxRemoteConfigData& remote) {
    // Zero is the remote default and so means "not set". With 3 tries in the asset, a remote 0 or
    // -1 gives 3 and a remote 5 gives 5. The server thus cannot switch a number off by sending
    // zero.
    const auto prefer = [](auto remoteValue, auto localValue) {
        return remoteValue > 0 ? remoteValue : localValue;
    };
    return {
        .bannerNumTries = prefer(remote.FooterNumTries, local.FooterNumTries),
        .bannerUpliftPerc = prefer(remote.FooterUpliftPercentage, local.FooterUpliftPerc),
        .mrecNumTries = prefer(remote.MrecNumTries, local.MrecNumTries),
        .mrecUpliftPercentage = prefer(remote.MrecUpliftPercentage, local.MrecUpliftPercentage),
        .interstitialNumTries = prefer(remote.InterstitialNumTries, local.InterstitialNumTries),
        .interstitialUpliftPercentage =
            prefer(remote.InterstitialUpliftPercentage, local.InterstitialUpliftPercentage),
        .rewardedNumTries = prefer(remote.RewardedNumTries, local.RewardedNumTries),
        .rewardedUpliftPercentage = prefer(remote.RewardedUpliftPercentage, local.RewardedUpliftPercentage),
        .banner = CpmWaterfall(remote.Footer, local.Footer),
        .interstitial = CpmWaterfall(remote.Interstitial, local.Interstitial),
        .mrec = CpmWaterfall(remote.Mrec, local.Mrec),
        .rewarded = CpmWaterfall(remote.Rewarded, local.Rewarded),
    };
}

}  // namespace

std::optional<WaterfallAdUnitSet> SetupPostBidding(const AdsConfiguration& config,
                                                   AdsMediationType mediationType, const IRemoteConfig& rc) {
    switch (mediationType) {
        case AdsMediationType::PBMax: return CpmWaterfalls(config.PbMaxData, Read<PbMaxRemoteConfigData>(rc));
        case AdsMediationType::PBMaxFloor:
            return FloorWaterfalls(config.PbMaxFloorData, Read<PbMaxFloorRemoteConfigData>(rc));
        // No value, rather than an empty set, marks a mediation without post-bidding.
        default: return std::nullopt;
    }
}

}  // namespace zezavedi::ads
