// The remote records that steer advertising. The field names are the server's, with its spelling.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/config/AdsRuntimeData.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"

namespace zezavedi::ads {

inline constexpr std::string_view AdsLogTag = "ADS";

/// An absent id leaves the asset's in force; an empty one forbids the format.
struct AdUnitData {
    std::optional<std::string> Footer;
    std::optional<std::string> Mrec;
    std::optional<std::string> Interstitial;
    std::optional<std::string> FastInterstitial;
    std::optional<std::string> Rewarded;
    std::optional<std::string> FastRewarded;
};
ZZ_RECORD(AdUnitData, (), (Footer, Mrec, Interstitial, FastInterstitial, Rewarded, FastRewarded));

struct AdsRemoteConfigData : ARemoteConfigData, InterstitialRules {
    static constexpr std::string_view RemoteConfigKey = "AdsConfig";

    /// Not among the described fields. It is read by itself, so that a name which this build does not know
    /// spoils nothing else.
    AdsMediationType MediationType = AdsMediationType::None;
    bool EnableIntertitialAsRewarded = false;
    AdUnitData AdUnits;
    AdUnitData AmazonAdUnits;
};
ZZ_RECORD(AdsRemoteConfigData, (ARemoteConfigData, InterstitialRules),
          (EnableIntertitialAsRewarded, AdUnits, AmazonAdUnits));

struct PbMaxWaterfallData {
    /// The floor price of a thousand impressions.
    float Value = 0;
    std::string Vendor;
    std::string Item;
};
ZZ_RECORD(PbMaxWaterfallData, (), (Value, Vendor, Item));

/// An absent list, or a number that is not above zero, leaves the asset's in force.
struct PbMaxRemoteConfigData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "ads_matrix_reloaded";
    using Waterfall = std::optional<std::vector<PbMaxWaterfallData>>;

    int FooterNumTries = 0;
    float FooterUpliftPercentage = 0;
    int MrecNumTries = 0;
    float MrecUpliftPercentage = 0;
    int InterstitialNumTries = 0;
    float InterstitialUpliftPercentage = 0;
    int RewardedNumTries = 0;
    float RewardedUpliftPercentage = 0;
    Waterfall Footer;
    Waterfall Mrec;
    Waterfall Interstitial;
    Waterfall Rewarded;
};
ZZ_RECORD(PbMaxRemoteConfigData, (ARemoteConfigData),
          (FooterNumTries, FooterUpliftPercentage, MrecNumTries, MrecUpliftPercentage, InterstitialNumTries,
           InterstitialUpliftPercentage, RewardedNumTries, RewardedUpliftPercentage, Footer, Mrec,
           Interstitial, Rewarded));

struct PbMaxFloorWaterfallData {
    std::vector<float> Values;
    /// A whole ad unit id, or its first half when `Item2` holds the second.
    std::string Item1;
    std::string Item2;
};
ZZ_RECORD(PbMaxFloorWaterfallData, (), (Values, Item1, Item2));

/// An absent waterfall leaves the asset's in force.
struct PbMaxFloorRemoteConfigData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "ads_sta_patomata";
    using Waterfall = std::optional<PbMaxFloorWaterfallData>;

    Waterfall Footer;
    Waterfall Mrec;
    Waterfall Interstitial;
    Waterfall Rewarded;
    Waterfall InterstitialPerNetwork;
    Waterfall RewardedPerNetwork;
    std::string Network;
};
ZZ_RECORD(PbMaxFloorRemoteConfigData, (ARemoteConfigData),
          (Footer, Mrec, Interstitial, Rewarded, InterstitialPerNetwork, RewardedPerNetwork, Network));

}  // namespace zezavedi::ads
