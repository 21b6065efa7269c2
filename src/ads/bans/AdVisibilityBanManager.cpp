/*
 * Keeps a duplicate-free list of bans for each ad type. An ad type may be shown while its list is
 * empty, and the events are raised only after the list has really changed.
 */
#include "ads/bans/AdVisibilityBanManager.h"

#include "ads/Modules.h"
#include "core/startup/Module.h"
#include "core/util/CollectionExtensions.h"

namespace zezavedi::ads {

std::vector<AdVisibilityBan> AdVisibilityBanManager::BansOf(AdType adType) const {
    const auto found = _banMap.find(adType);
    return found == _banMap.end() ? std::vector<AdVisibilityBan>() : found->second;
}

bool AdVisibilityBanManager::AddBan(AdType adType, const AdVisibilityBan& ban) {
    std::vector<AdVisibilityBan>& bans = _banMap[adType];
    if (CollectionExtensions::Contains(bans, ban)) {
        return false;
    }
    bans.push_back(ban);
    _onVisibilityBanAdded.Raise(adType, ban);
    return true;
}

bool AdVisibilityBanManager::RemoveBan(AdType adType, const AdVisibilityBan& ban) {
    if (std::erase(_banMap[adType], ban) == 0) {
        return false;
    }
    _onVisibilityBanRemoved.Raise(adType, ban);
    return true;
}

void AdVisibilityBanManager::RemoveAllBans(AdType adType) {
    // BansOf returns a copy, so RemoveBan can erase from the stored list while this loop runs.
    // Going through RemoveBan also raises the removal event once for each ban.
    for (const AdVisibilityBan& ban : BansOf(adType)) {
        RemoveBan(adType, ban);
    }
}

ModuleDeclaration DeclareAdVisibilityBanManager() {
    return Module<AdVisibilityBanManager>({.ShowInInfoDebugPage = false}).Provides<IAdVisibilityBanManager>();
}

}  // namespace zezavedi::ads
