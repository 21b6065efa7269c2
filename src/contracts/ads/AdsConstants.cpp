/*
 * Translates the ad enums into the fixed strings that reports expect.
 */
#include "contracts/ads/AdsConstants.h"

namespace zezavedi::AdsConstants {

std::optional<std::string_view> AdPlatformMap(AdsMediationType mediation) {
    switch (mediation) {
        case AdsMediationType::Admob: return "AdMob";
        case AdsMediationType::Max: return "Max";
        case AdsMediationType::PBMax: return "PBMax";
        case AdsMediationType::PBMaxFloor: return "PBMaxFloor";
        case AdsMediationType::None: break;
    }
    return std::nullopt;
}

// Differs from AdPlatformMap in all but Admob: Max is "Max" there but "Applovin" here, so the two
// are not interchangeable.
std::optional<std::string_view> MediationAnalyticsName(AdsMediationType mediation) {
    switch (mediation) {
        case AdsMediationType::Admob: return "AdMob";
        case AdsMediationType::Max: return "Applovin";
        case AdsMediationType::PBMax: return "PBApplovin";
        case AdsMediationType::PBMaxFloor: return "PBApplovinAdmob";
        // Without a default label, a compiler that checks switches can point out a newly added
        // mediation.
        case AdsMediationType::None: break;
    }
    return std::nullopt;
}

std::string_view TypeToString(AdType type) {
    switch (type) {
        case AdType::Footer: return "banner";
        case AdType::Mrec: return "medium_rect";
        case AdType::Interstitial: return "interstitial";
        case AdType::Rewarded: return "rewarded_video";
    }
    // Reached only by a value outside the enumerators, which gives an empty name.
    return {};
}

}  // namespace zezavedi::AdsConstants
