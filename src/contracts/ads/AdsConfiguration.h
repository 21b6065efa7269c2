// The build's settings of advertising: the behaviour of the units, and the ids of each mediation.
#pragma once

#include <string>
#include <vector>

#include "contracts/ads/AdTypes.h"
#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi {

/// A format whose id is empty is not allowed.
struct AdUnitIdsSet {
    std::string Footer;
    std::string Mrec;
    std::string Interstitial;
    std::string FastInterstitial;
    std::string Rewarded;
    std::string FastRewarded;
};
ZZ_RECORD(AdUnitIdsSet, (), (Footer, Mrec, Interstitial, FastInterstitial, Rewarded, FastRewarded));

struct AmazonData {
    std::string AppId;
    bool IsTestModeEnabled = false;
    AdUnitIdsSet AdUnitIds;
};
ZZ_RECORD(AmazonData, (), (AppId, IsTestModeEnabled, AdUnitIds));

struct MediationData {
    Secret MediationKey;
    /// The preference key of the plug-in's test-mode switch.
    std::string TestModePrefsKey;
    float FooterRefreshTimeInSeconds = 0;
    AdUnitIdsSet AdUnitIds;
    AmazonData Amazon;
};
ZZ_RECORD(MediationData, (), (MediationKey, TestModePrefsKey, FooterRefreshTimeInSeconds, AdUnitIds, Amazon));

/// The local waterfalls of `PBMax`.
struct PbMaxData {
    struct WaterfallAdUnit {
        float floorPriceCpm = 0;
        std::string adUnit;
    };

    int FooterNumTries = -1;
    float FooterUpliftPerc = -1;
    int MrecNumTries = -1;
    float MrecUpliftPercentage = -1;
    int InterstitialNumTries = -1;
    float InterstitialUpliftPercentage = -1;
    int RewardedNumTries = -1;
    float RewardedUpliftPercentage = -1;
    std::vector<WaterfallAdUnit> Footer;
    std::vector<WaterfallAdUnit> Mrec;
    std::vector<WaterfallAdUnit> Interstitial;
    std::vector<WaterfallAdUnit> Rewarded;
};
ZZ_RECORD(PbMaxData::WaterfallAdUnit, (), (floorPriceCpm, adUnit));
ZZ_RECORD(PbMaxData, (),
          (FooterNumTries, FooterUpliftPerc, MrecNumTries, MrecUpliftPercentage, InterstitialNumTries,
           InterstitialUpliftPercentage, RewardedNumTries, RewardedUpliftPercentage, Footer, Mrec,
           Interstitial, Rewarded));

/// The local floor waterfalls of `PBMaxFloor`.
struct PbMaxFloorData {
    std::string FooterWaterfallId;
    std::vector<float> FooterFloorPrices;
    std::string MrecWaterfallId;
    std::vector<float> MrecFloorPrices;
    std::string InterstitialWaterfallId;
    std::vector<float> InterstitialFloorPrices;
    std::string RewardedWaterfallId;
    std::vector<float> RewardedFloorPrices;
    std::string Network = "admob";
    std::string InterstitialPerNetworkId;
    std::vector<float> InterstitialPerNetworkFloorPrices;
    std::string RewardedPerNetworkId;
    std::vector<float> RewardedPerNetworkFloorPrices;
};
ZZ_RECORD(PbMaxFloorData, (),
          (FooterWaterfallId, FooterFloorPrices, MrecWaterfallId, MrecFloorPrices, InterstitialWaterfallId,
           InterstitialFloorPrices, RewardedWaterfallId, RewardedFloorPrices, Network,
           InterstitialPerNetworkId, InterstitialPerNetworkFloorPrices, RewardedPerNetworkId,
           RewardedPerNetworkFloorPrices));

struct AdsConfiguration : AConfigurationScriptable {
    /// Swallows the player's taps while a fullscreen ad opens.
    std::string FullscreenAdInteractionBlockerTemplate;
    bool ShowFooterOnInitialize = true;
    /// Whether the screens leave no room for the footer until one has loaded.
    bool StartWithZeroHeightFooter = false;
    bool DelayAppMeasurementInit = false;
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;
    std::string AmazonContentUrl;
    bool ResetAudioSettingsAfterFullScreenAds = false;
    /// In force unless the remote configuration names another.
    AdsMediationType DefaultMediation = AdsMediationType::Max;
    MediationData Admob;
    MediationData Max;
    MediationData PbMax;
    zezavedi::PbMaxData PbMaxData;
    MediationData PbMaxFloor;
    zezavedi::PbMaxFloorData PbMaxFloorData;

    /// Null for `None`.
    const MediationData* MediationDataFor(AdsMediationType type) const;
};
ZZ_RECORD(AdsConfiguration, (AConfigurationScriptable),
          (FullscreenAdInteractionBlockerTemplate, ShowFooterOnInitialize, StartWithZeroHeightFooter,
           DelayAppMeasurementInit, OptimizeAdInitialization, OptimizeAdLoading, AmazonContentUrl,
           ResetAudioSettingsAfterFullScreenAds, DefaultMediation, Admob, Max, PbMax, PbMaxData, PbMaxFloor,
           PbMaxFloorData));

}  // namespace zezavedi
