// Keeps the bans of each format of ads. A format is shown only while it has none. Main thread only.
#pragma once

#include <vector>

#include "contracts/ads/AdTypes.h"
#include "contracts/ads/AdVisibilityBan.h"
#include "engine/base/Event.h"

namespace zezavedi {

class IAdVisibilityBanManager {
public:
    using BanEvent = Event<AdType, const AdVisibilityBan&>;

    virtual ~IAdVisibilityBanManager() = default;

    /// Raised inside the call that causes them, once the change is made.
    virtual BanEvent& OnVisibilityBanAdded() = 0;
    virtual BanEvent& OnVisibilityBanRemoved() = 0;

    virtual bool CanBeShown(AdType adType) const = 0;
    /// In the order added.
    virtual std::vector<AdVisibilityBan> BansOf(AdType adType) const = 0;

    /// Each answers whether it changed anything.
    virtual bool AddBan(AdType adType, const AdVisibilityBan& ban) = 0;
    virtual bool RemoveBan(AdType adType, const AdVisibilityBan& ban) = 0;
    virtual void RemoveAllBans(AdType adType) = 0;

    void BanFooterAndMrec(const AdVisibilityBan& ban) {
        AddBan(AdType::Footer, ban);
        AddBan(AdType::Mrec, ban);
    }

    void UnbanFooterAndMrec(const AdVisibilityBan& ban) {
        RemoveBan(AdType::Footer, ban);
        RemoveBan(AdType::Mrec, ban);
    }
};
ZZ_NAMED(IAdVisibilityBanManager);

}  // namespace zezavedi
