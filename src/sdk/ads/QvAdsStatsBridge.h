// The ad counters that the native iOS builds kept. As it stands, it is the bridge of any other platform,
// which has no such store.
#pragma once

#include <cstdint>

namespace zezavedi::sdk {

class QvAdsStatsBridge {
public:
    virtual ~QvAdsStatsBridge() = default;

    /// In micro-dollars.
    virtual std::int64_t GetCumulativeLtv() const { return 0; }

    virtual int GetFooterDesiredImpressions() const { return 0; }
    virtual int GetMrecDesiredImpressions() const { return 0; }
    virtual int GetInterstitialDesiredImpressions() const { return 0; }
    virtual int GetRewardedDesiredImpressions() const { return 0; }

    virtual int GetFooterImpressions() const { return 0; }
    virtual int GetMrecImpressions() const { return 0; }
    virtual int GetInterstitialImpressions() const { return 0; }
    virtual int GetRewardedImpressions() const { return 0; }

    virtual void DeleteDesiredImpressionsData() {}
    virtual void DeleteImpressionsData() {}
    virtual void DeleteCumulativeLtvData() {}
};

}  // namespace zezavedi::sdk
