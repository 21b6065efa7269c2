// The module that counts the ads of each format and their revenue since installation. It learns everything
// from the bus, and stores each change at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "contracts/ads/AdTypes.h"
#include "core/description/Containers.h"
#include "engine/base/Owner.h"

namespace zezavedi {
class IMediator;
}

namespace zezavedi::ads {

using AdCounts = OrderedMap<AdType, int>;

class AdsStats : public Owner {
public:
    static constexpr std::string_view ClicksPrefs = "clicks_data";
    static constexpr std::string_view LoadedCountPrefs = "loaded_count_data";
    static constexpr std::string_view ImpressionsPrefs = "impressions_data_v3";
    static constexpr std::string_view DesiredImpressionsPrefs = "desired_impressions_data_v3";
    static constexpr std::string_view CumulativeLtvKey = "cumulative_ltv";
    static constexpr std::string_view UserRewardedCountKey = "user_rewarded_count";
    static constexpr std::string_view UserCancelledRewardedCountKey = "user_cancelled_rewarded_count";

    explicit AdsStats(IMediator& mediator);

    int GetImpressionsOfAdType(AdType type) const { return _impressionsByAdType.at(type); }
    /// The shows that passed the rules. Only the fullscreen formats have any.
    int GetDesiredImpressionsOfAdType(AdType type) const { return _desiredImpressionsByAdType.at(type); }
    int GetClicksOfAdType(AdType type) const { return _clicksByAdType.at(type); }
    int GetLoadedAdCount(AdType type) const { return _loadedCountByAdType.at(type); }
    int GetImpressionsOfAllAds() const;
    int GetDesiredImpressionOfAllAds() const;

    /// Impressions for each desired one; zero without either. It can exceed 1.
    float GetSuccessShowRatioOfAdType(AdType type) const;
    float GetSuccessShowRatioOfAllAds() const;
    void ResetShowRatioOfAdType(AdType type);

    /// The revenue of all ads, in micro-dollars.
    std::int64_t CumulativeLtv() const { return _cumulativeLtv; }
    int UserRewardedCount() const { return _userRewardedCount; }
    int UserCancelledRewardedCount() const { return _userCancelledRewardedCount; }

    /// These store nothing until `StoreEverything`.
    void SetCumulativeLtv(std::int64_t microDollars) { _cumulativeLtv = microDollars; }
    void SetUserRewardedCount(int count) { _userRewardedCount = count; }
    void SetUserCancelledRewardedCount(int count) { _userCancelledRewardedCount = count; }
    void SetImpressionsOfAdType(AdType type, int desired, int shown);
    void StoreEverything() const;

private:
    void Load(IMediator& mediator);

    AdCounts _clicksByAdType;
    AdCounts _loadedCountByAdType;
    AdCounts _impressionsByAdType;
    AdCounts _desiredImpressionsByAdType;
    std::int64_t _cumulativeLtv = 0;
    int _userRewardedCount = 0;
    int _userCancelledRewardedCount = 0;
};
ZZ_MODULE(AdsStats);

}  // namespace zezavedi::ads
