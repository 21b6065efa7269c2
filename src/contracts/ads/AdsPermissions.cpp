#include "contracts/ads/AdsPermissions.h"

#include "core/util/text/UiUtilities.h"

namespace zezavedi {

std::string AdsPermissions::ToString() const {
    const auto colored = [](bool isAllowed) {
        return UiUtilities::ToColoredString(ValueView::Of(isAllowed));
    };
    return "Footer Allowed: " + colored(IsFooterAllowed) + "\nMrec Allowed: " + colored(IsMrecAllowed) +
           "\nInterstitial Allowed: " + colored(IsInterstitialAllowed) +
           "\nRewarded Allowed: " + colored(IsRewardedAllowed);
}

}  // namespace zezavedi
