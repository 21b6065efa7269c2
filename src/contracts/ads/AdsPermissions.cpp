/*
 * Derives the permissions from unit ids and prints them for display.
 */
#include "contracts/ads/AdsPermissions.h"

#include "contracts/ads/AdsConfiguration.h"
#include "core/util/text/UiUtilities.h"

namespace zezavedi {

// The fast ids are not consulted: a set with only FastRewarded filled in still yields
// IsRewardedAllowed false.
AdsPermissions AdsPermissions::Create(const AdUnitIdsSet& ids) {
    return {.IsFooterAllowed = !ids.Footer.empty(),
            .IsMrecAllowed = !ids.Mrec.empty(),
            .IsInterstitialAllowed = !ids.Interstitial.empty(),
            .IsRewardedAllowed = !ids.Rewarded.empty()};
}

std::string AdsPermissions::ToString() const {
    const auto colored = [](bool isAllowed) {
        return UiUtilities::ToColoredString(ValueView::Of(isAllowed));
    };
    // Line breaks stand between the entries, so the text ends without one.
    return "Footer Allowed: " + colored(IsFooterAllowed) + "\nMrec Allowed: " + colored(IsMrecAllowed) +
           "\nInterstitial Allowed: " + colored(IsInterstitialAllowed) +
           "\nRewarded Allowed: " + colored(IsRewardedAllowed);
}

}  // namespace zezavedi
