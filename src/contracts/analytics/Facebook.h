// The Facebook backend as the rest of the program sees it: its own two messages, and its settings.
#pragma once

#include <optional>
#include <string>

#include "contracts/analytics/AnalyticsMarkers.h"
#include "core/config/AConfigurationScriptable.h"
#include "core/description/Containers.h"
#include "core/description/Secret.h"
#include "core/util/Decimal.h"

namespace zezavedi {

// Declares no operations: a holder can keep or destroy the backend through this type, but not call
// it.
class IFacebookManager {
public:
    virtual ~IFacebookManager() = default;
};
ZZ_NAMED(IFacebookManager);

class PlaceholderFacebook : public IFacebookManager {
public:
    // Not part of the interface, and true from the start: there is nothing to set up, so nobody
    // has to wait for it.
    static bool IsReady() { return true; }
};
ZZ_MODULE(PlaceholderFacebook);

/// Carries the aggregated revenue of ads.
struct LogPurchase : IAnalyticsEvent, IHistoryTracked {
    // A Decimal and not a binary floating-point number, which could not hold an amount such as 0.1
    // exactly.
    Decimal Amount;
    std::string Currency;
    // The values are boxed, so one map can mix types.
    OrderedMap<std::string, Boxed> Parameters;
};
ZZ_RECORD(LogPurchase, (IAnalyticsEvent, IHistoryTracked), (Amount, Currency, Parameters));

struct LogAppEvent : IAnalyticsEvent, IHistoryTracked {
    std::string EventName;
    // Without a value there is nothing to sum, which differs from a sum of 0.
    std::optional<float> ValueToSum;
    OrderedMap<std::string, Boxed> Parameters;
};
ZZ_RECORD(LogAppEvent, (IAnalyticsEvent, IHistoryTracked), (EventName, ValueToSum, Parameters));

struct FacebookConfiguration : AConfigurationScriptable {
    std::string FacebookAppId;
    std::string FacebookDisplayName;
    Secret FacebookClientToken;
};
ZZ_RECORD(FacebookConfiguration, (AConfigurationScriptable),
          (FacebookAppId, FacebookDisplayName, FacebookClientToken));

}  // namespace zezavedi
