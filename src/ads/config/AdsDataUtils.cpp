/*
 * Combines the configuration asset with the server's record into the data that the ads module and
 * the mediation plug-in start from. ReadRemoteData comes first, since the other functions take its
 * result; AdsMediationType then picks the mediation, and that choice selects the local settings
 * used by AdUnitIds and CreateMediationData. Ids are merged one by one, so a remote record may
 * replace a single format and leave the rest to the asset. Nothing is cached here.
 */
#include "ads/config/AdsDataUtils.h"

#include <stdexcept>

#include "ads/config/PostBidding.h"
#include "core/storage/DataCache.h"
#include "engine/base/Log.h"

namespace zezavedi::ads::AdsDataUtils {
namespace {

using Mediation = zezavedi::AdsMediationType;

struct MediationChoice {
    Mediation MediationType = Mediation::None;
};
ZZ_RECORD(MediationChoice, (), (MediationType));

// Parses the same JSON a second time, for this one field. A RecordError, or a value outside the
// enumeration, ends as `None`, which lets AdsMediationType fall through to the asset's default.
Mediation MediationIn(std::string_view json) {
    try {
        const Mediation type = DataCache::Deserialize<MediationChoice>(json).MediationType;
        return IsDefined(type) ? type : Mediation::None;
    } catch (const RecordError& error) {
        Log::Warning("[{}] The remote mediation type is ignored: {}", AdsLogTag, error.what());
        return Mediation::None;
    }
}

// value_or tests presence, not content: with a local Footer of "a", a remote "" gives "", while an
// absent remote Footer gives "a".
AdUnitIdsSet Merge(const AdUnitIdsSet& local, const AdUnitData& remote) {
    return {
        .Footer = remote.Footer.value_or(local.Footer),
        .Mrec = remote.Mrec.value_or(local.Mrec),
        .Interstitial = remote.Interstitial.value_or(local.Interstitial),
        .FastInterstitial = remote.FastInterstitial.value_or(local.FastInterstitial),
        .Rewarded = remote.Rewarded.value_or(local.Rewarded),
        .FastRewarded = remote.FastRewarded.value_or(local.FastRewarded),
    };
}

}  // namespace

AdsRemoteConfigData ReadRemoteData(const IRemoteConfig& rc) {
    constexpr std::string_view Key = AdsRemoteConfigData::RemoteConfigKey;
    auto data = RemoteConfigExtensions::Deserialize<AdsRemoteConfigData>(rc, Key, AdsLogTag);
    // Without a record there is no text to parse, and MediationType keeps its default `None`.
    if (data.WasFound) {
        data.MediationType = MediationIn(rc.GetString(Key));
    }
    return data;
}

Mediation AdsMediationType(const AdsConfiguration& config, const AdsRemoteConfigData& remoteData) {
    // The order of this list is the precedence. With a remote `None` and an asset default of
    // `PBMax`, the result is `PBMax`.
    for (const Mediation choice : {remoteData.MediationType, config.DefaultMediation}) {
        if (choice != Mediation::None && IsDefined(choice)) {
            return choice;
        }
    }
    return Mediation::Max;
}

AdUnitIdsSet AdUnitIds(const AdsConfiguration& config, const AdsRemoteConfigData& remoteData,
                       Mediation mediationType) {
    const MediationData* local = config.MediationDataFor(mediationType);
    return Merge(local ? local->AdUnitIds : AdUnitIdsSet(), remoteData.AdUnits);
}

AdsRuntimeData CreateModuleData(const AdsConfiguration& config, const AdsRemoteConfigData& remoteData) {
    // The initializers are positional: the InterstitialRules part of the remote data fills the
    // base, then come the two flags in order of declaration. Swapping the flags would still
    // compile.
    return {remoteData, config.ShowFooterOnInitialize, remoteData.EnableIntertitialAsRewarded};
}

MediationRuntimeData CreateMediationData(const AdsConfiguration& config,
                                         const AdsRemoteConfigData& remoteData, Mediation mediationType,
                                         bool shouldStartAmazon, const IRemoteConfig& rc) {
    const MediationData* local = config.MediationDataFor(mediationType);
    // AdUnitIds tolerates missing settings, but here the key, the refresh time and the Amazon data
    // are needed as well.
    if (local == nullptr) {
        throw std::invalid_argument("There are no settings for the mediation " + EnumName(mediationType));
    }
    const AdUnitIdsSet ids = Merge(local->AdUnitIds, remoteData.AdUnits);
    MediationRuntimeData data{
        .mediationName = EnumName(mediationType),
        .mediationKey = local->MediationKey.Reveal(),
        .bannerAdUnit = ids.Footer,
        .mrecAdUnit = ids.Mrec,
        .interstitialAdUnit = ids.Interstitial,
        .rewardedAdUnit = ids.Rewarded,
        .fastInterstitialAdUnit = ids.FastInterstitial,
        .fastRewardedAdUnit = ids.FastRewarded,
        .bannerRefreshInSeconds = local->FooterRefreshTimeInSeconds,
        .waterfallAdUnits = SetupPostBidding(config, mediationType, rc),
    };
    // When this is skipped, the optional Amazon fields stay absent rather than empty. The fast
    // formats have no Amazon slot, so their merged ids are not used.
    if (shouldStartAmazon) {
        const AdUnitIdsSet slots = Merge(local->Amazon.AdUnitIds, remoteData.AmazonAdUnits);
        data.amazonAppId = local->Amazon.AppId;
        data.amazonBannerSlot = slots.Footer;
        data.amazonMrecSlot = slots.Mrec;
        data.amazonInterstitialSlot = slots.Interstitial;
        data.amazonRewardedSlot = slots.Rewarded;
        data.amazonContentUrl = config.AmazonContentUrl;
    }
    return data;
}

}  // namespace zezavedi::ads::AdsDataUtils
