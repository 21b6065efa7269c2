// What the ad units tell the rest of the program.
#pragma once

#include <cstdint>
#include <string>

#include "contracts/ads/AdTypes.h"
#include "core/bus/MessageType.h"

namespace zezavedi {

struct AdLoaded {
    zezavedi::AdType AdType{};
    std::string AdapterClassName;
    std::string CreativeId;
};
ZZ_RECORD(AdLoaded, (), (AdType, AdapterClassName, CreativeId));

/// An impression has started.
struct AdOpened {
    zezavedi::AdType AdType{};
};
ZZ_RECORD(AdOpened, (), (AdType));

/// A request for a fullscreen ad has passed the rules and is being started.
struct DesiredImpression {
    zezavedi::AdType AdType{};
};
ZZ_RECORD(DesiredImpression, (), (AdType));

/// A fullscreen ad has closed.
struct AdClosed {
    zezavedi::AdType AdType{};
};
ZZ_RECORD(AdClosed, (), (AdType));

struct AdClicked {
    zezavedi::AdType AdType{};
};
ZZ_RECORD(AdClicked, (), (AdType));

/// Sent before the `AdClosed` of the same ad.
struct RewardedAdClosed {
    bool WasUserRewarded = false;
};
ZZ_RECORD(RewardedAdClosed, (), (WasUserRewarded));

/// The audio output was reset after a fullscreen ad.
struct AudioSettingsReset : IHistoryTracked {
    float Volume = 0;
    bool Pause = false;
};
ZZ_RECORD(AudioSettingsReset, (IHistoryTracked), (Volume, Pause));

struct AdPaid : IHistoryTracked {
    zezavedi::AdType AdType{};
    /// Millionths of `Currency`, whichever that is.
    std::int64_t MicroDollars = 0;
    std::string Currency;
    std::string AdapterName;
    std::string AdUnitId;
};
ZZ_RECORD(AdPaid, (IHistoryTracked), (AdType, MicroDollars, Currency, AdapterName, AdUnitId));

/// Requested for each report of an ad: where in the game the player is.
struct AdsAnalyticsGameData {
    std::string GameMode;
    std::string AppScreen;

    std::string GameModeOrDefault() const { return GameMode.empty() ? "Default" : GameMode; }
    std::string AppScreenOrDefault() const { return AppScreen.empty() ? "Default" : AppScreen; }
};
ZZ_RECORD(AdsAnalyticsGameData, (), (GameMode, AppScreen));

}  // namespace zezavedi
