// The messages that become events of the publisher's analytics.
#pragma once

#include <cstdint>
#include <string>

#include "core/bus/MessageType.h"

namespace zezavedi {

// Takes IHistoryTracked on behalf of its descendants, so each message below lists IVantorEvent as
// its only base and is still tracked.
struct IVantorEvent : IHistoryTracked {};
ZZ_RECORD(IVantorEvent, (IHistoryTracked), ());

struct VantorGeneralClientInitExtended : IVantorEvent {
    std::string AbTestName;
    std::string AbTestGroup;
};
ZZ_RECORD(VantorGeneralClientInitExtended, (IVantorEvent), (AbTestName, AbTestGroup));

struct VantorGeneralRewardedVideo : IVantorEvent {
    std::string PlacementName;
    std::string Network;
    // The initialiser matters: without it a message created without a value would hold an
    // indeterminate number, while the strings start empty by themselves.
    double Value = 0;
};
ZZ_RECORD(VantorGeneralRewardedVideo, (IVantorEvent), (PlacementName, Network, Value));

struct VantorGeneralInterstitial : IVantorEvent {
    std::string Type;
    std::string Network;
    double Value = 0;
};
ZZ_RECORD(VantorGeneralInterstitial, (IVantorEvent), (Type, Network, Value));

struct VantorGeneralAttribution : IVantorEvent {
    std::string Network;
    std::string Campaign;
};
ZZ_RECORD(VantorGeneralAttribution, (IVantorEvent), (Network, Campaign));

struct VantorGeneralAdRevenue : IVantorEvent {
    std::string AdType;
    std::string LocalCurrency;
    // An integer, unlike the double Value of the two messages above, and 64 bits wide: a 32-bit
    // int ends at 2,147,483,647, which in millionths is only about 2,147 units of currency.
    std::int64_t MicrosValue = 0;
    std::string Network;
    std::string Mediation;
    // In milliseconds a 32-bit int would overflow after about 24.8 days.
    std::int64_t UserEngagementTimeMs = 0;
};
ZZ_RECORD(VantorGeneralAdRevenue, (IVantorEvent),
          (AdType, LocalCurrency, MicrosValue, Network, Mediation, UserEngagementTimeMs));

// Has no ISampledEvent marker, whereas RoundStarted has one.
struct VantorGeneralMatchStart : IVantorEvent {
    std::string GameMode;
    std::int64_t UserEngagementTimeMs = 0;
};
ZZ_RECORD(VantorGeneralMatchStart, (IVantorEvent), (GameMode, UserEngagementTimeMs));

struct VantorGeneralMatchEnd : IVantorEvent {
    std::string GameMode;
    // Signed and of the same type as the score in RoundFinished, so that value fits without
    // conversion.
    int Score = 0;
    std::int64_t UserEngagementTimeMs = 0;
};
ZZ_RECORD(VantorGeneralMatchEnd, (IVantorEvent), (GameMode, Score, UserEngagementTimeMs));

}  // namespace zezavedi
