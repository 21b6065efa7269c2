// Which formats of ads may be shown.
#pragma once

#include <string>

#include "core/description/Description.h"

namespace zezavedi {

struct AdUnitIdsSet;

struct AdsPermissions {
    bool IsFooterAllowed = false;
    bool IsMrecAllowed = false;
    bool IsInterstitialAllowed = false;
    bool IsRewardedAllowed = false;

    /// A format is allowed when it has an id.
    static AdsPermissions Create(const AdUnitIdsSet& ids);

    /// Rich text, one line for each format.
    std::string ToString() const;
    bool operator==(const AdsPermissions&) const = default;
};
ZZ_RECORD(AdsPermissions, (), (IsFooterAllowed, IsMrecAllowed, IsInterstitialAllowed, IsRewardedAllowed));

}  // namespace zezavedi
