// The module that keeps the bans and announces their changes. It knows nothing of the ad units.
#pragma once

#include <map>
#include <vector>

#include "contracts/ads/IAdVisibilityBanManager.h"

namespace zezavedi::ads {

class AdVisibilityBanManager : public IAdVisibilityBanManager {
public:
    BanEvent& OnVisibilityBanAdded() override { return _onVisibilityBanAdded; }
    BanEvent& OnVisibilityBanRemoved() override { return _onVisibilityBanRemoved; }

    bool CanBeShown(AdType adType) const override { return BansOf(adType).empty(); }
    std::vector<AdVisibilityBan> BansOf(AdType adType) const override;

    bool AddBan(AdType adType, const AdVisibilityBan& ban) override;
    bool RemoveBan(AdType adType, const AdVisibilityBan& ban) override;
    void RemoveAllBans(AdType adType) override;

private:
    std::map<AdType, std::vector<AdVisibilityBan>> _banMap;
    BanEvent _onVisibilityBanAdded;
    BanEvent _onVisibilityBanRemoved;
};
ZZ_MODULE(AdVisibilityBanManager);

}  // namespace zezavedi::ads
