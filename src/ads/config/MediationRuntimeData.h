// The document that configures the mediation plug-in. The field names are the plug-in's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/description/Description.h"

namespace zezavedi::ads {

// One step of a waterfall. The unit of the price depends on the mediation: CpmWaterfall divides it
// down to one impression, while FloorWaterfall copies it as configured and repeats one id on every
// step.
struct WaterfallAdUnit {
    float floorPrice = 0;
    std::string adUnit;
};
ZZ_RECORD(WaterfallAdUnit, (), (floorPrice, adUnit));

// Filled only for `PBMaxFloor`, where each of the two per-network lists gets exactly one of these.
struct WaterfallPerNetwork {
    std::string network;
    std::vector<WaterfallAdUnit> waterfall;
};
ZZ_RECORD(WaterfallPerNetwork, (), (network, waterfall));

// Serves both post-bidding mediations, each of which fills a part. `PBMax` sets the tries, the
// uplifts and the four plain lists; `PBMaxFloor` sets the plain and the per-network lists and
// leaves the tries and uplifts at 0. Both use designated initializers, so the members must stay in
// an order that those follow.
struct WaterfallAdUnitSet {
    int bannerNumTries = 0;
    float bannerUpliftPerc = 0;
    int mrecNumTries = 0;
    float mrecUpliftPercentage = 0;
    int interstitialNumTries = 0;
    float interstitialUpliftPercentage = 0;
    int rewardedNumTries = 0;
    float rewardedUpliftPercentage = 0;
    std::vector<WaterfallAdUnit> banner;
    std::vector<WaterfallAdUnit> interstitial;
    std::vector<WaterfallAdUnit> mrec;
    std::vector<WaterfallAdUnit> rewarded;
    std::vector<WaterfallPerNetwork> interstitialPerNetwork;
    std::vector<WaterfallPerNetwork> rewardedPerNetwork;
};
ZZ_RECORD(WaterfallAdUnitSet, (),
          (bannerNumTries, bannerUpliftPerc, mrecNumTries, mrecUpliftPercentage, interstitialNumTries,
           interstitialUpliftPercentage, rewardedNumTries, rewardedUpliftPercentage, banner, interstitial,
           mrec, rewarded, interstitialPerNetwork, rewardedPerNetwork));

// Filled by AdsDataUtils::CreateMediationData, whose designated initializers also depend on the
// order of these members.
struct MediationRuntimeData {
    std::string mediationName;
    /// In the clear, as the plug-in needs it. Never print the document whole.
    std::string mediationKey;
    std::string bannerAdUnit;
    std::string mrecAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string fastInterstitialAdUnit;
    std::string fastRewardedAdUnit;
    // Comes from the asset alone; no remote value replaces it.
    float bannerRefreshInSeconds = 0;
    /// These six are absent where the player's consent is asked for.
    std::optional<std::string> amazonAppId;
    std::optional<std::string> amazonBannerSlot;
    std::optional<std::string> amazonMrecSlot;
    std::optional<std::string> amazonInterstitialSlot;
    std::optional<std::string> amazonRewardedSlot;
    std::optional<std::string> amazonContentUrl;
    /// Only for `PBMax` and `PBMaxFloor`.
    std::optional<WaterfallAdUnitSet> waterfallAdUnits;
};
ZZ_RECORD(MediationRuntimeData, (),
          (mediationName, mediationKey, bannerAdUnit, mrecAdUnit, interstitialAdUnit, rewardedAdUnit,
           fastInterstitialAdUnit, fastRewardedAdUnit, bannerRefreshInSeconds, amazonAppId, amazonBannerSlot,
           amazonMrecSlot, amazonInterstitialSlot, amazonRewardedSlot, amazonContentUrl, waterfallAdUnits));

}  // namespace zezavedi::ads
