/*
 * Pairs every ban with its removal: a panel places its bans when it is enabled and lifts the same
 * ones when it is disabled. What is banned is fixed at construction, so both sides take the same
 * branch.
 */
#include "shell/panels/AdFreePanel.h"

#include "contracts/Services.h"
#include "contracts/ads/IAdVisibilityBanManager.h"
#include "contracts/ads/IAds.h"

namespace zezavedi::game {

void AdFreePanel::OnEnable() {
    Services::AdVisibilityBanManager()->AddBan(AdType::Footer, _ban);
    if (_banned == BannedAds::FooterAndMrec) {
        Services::AdVisibilityBanManager()->AddBan(AdType::Mrec, _ban);
    }
}

void AdFreePanel::OnDisable() {
    Services::AdVisibilityBanManager()->RemoveBan(AdType::Footer, _ban);
    if (_banned == BannedAds::FooterAndMrec) {
        Services::AdVisibilityBanManager()->RemoveBan(AdType::Mrec, _ban);
    }
}

void QuestionWithMrec::OnEnable() {
    // A question bans only the footer, since a ban on the medium rectangle would cover the one it
    // shows here.
    Services::Ads()->ShowMrec(false);
    AdFreePanel::OnEnable();
}

void QuestionWithMrec::OnDisable() {
    Services::Ads()->HideMrec();
    AdFreePanel::OnDisable();
}

}  // namespace zezavedi::game
