// How much the game has been played since it was installed.
#pragma once

#include <cstdint>
#include <string>

#include "core/description/Declarations.h"

namespace zezavedi {

class ICustomEventLib {
public:
    virtual ~ICustomEventLib() = default;

    virtual int NumDaysSinceInstallation() const = 0;
    virtual std::int64_t TotalDailySessions() const = 0;
    virtual std::int64_t TotalMinutesPlayed() const = 0;
    virtual std::int64_t NumSessionsPlayedSinceInstallation() const = 0;
    /// Despite the names, the first counts the rounds finished and the second those started.
    virtual std::int64_t TotalStartGame() const = 0;
    virtual std::int64_t TotalEndGame() const = 0;

    /// The ads shown, as a share of those wished for.
    virtual float InterstitialRatio() const = 0;
    virtual float AllAdsRatio() const = 0;
    /// The revenue of all ads, in micro-dollars.
    virtual std::int64_t CumulativeLtv() const = 0;

    /// The key under which the counters are stored.
    virtual std::string DataId() const = 0;
    /// Whether an earlier launch had stored them.
    virtual bool HadDataAtLaunch() const = 0;
};
ZZ_NAMED(ICustomEventLib);

class PlaceholderCustomEventsLib : public ICustomEventLib {
public:
    int NumDaysSinceInstallation() const override { return 0; }
    std::int64_t TotalDailySessions() const override { return 0; }
    std::int64_t TotalMinutesPlayed() const override { return 0; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return 0; }
    std::int64_t TotalStartGame() const override { return 0; }
    std::int64_t TotalEndGame() const override { return 0; }
    float InterstitialRatio() const override { return 0; }
    float AllAdsRatio() const override { return 0; }
    std::int64_t CumulativeLtv() const override { return 0; }
    std::string DataId() const override { return {}; }
    bool HadDataAtLaunch() const override { return false; }
};
ZZ_MODULE(PlaceholderCustomEventsLib);

}  // namespace zezavedi
