// The AppsFlyer SDK, which finds out what brought the player to the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace zezavedi::sdk {

/// Names and texts, in order. No name comes twice.
using AppsFlyerParameters = std::vector<std::pair<std::string, std::string>>;

enum class MediationNetwork { GoogleAdMob, ApplovinMax };

struct AdRevenueData {
    std::string MonetizationNetwork;
    MediationNetwork Mediation{};
    std::string Currency;
    double Revenue = 0;
};

/// The SDK calls these on the main thread, for as long as the component lives.
class AppsFlyerReceiver : public Component {
public:
    virtual void onConversionDataSuccess(const std::string& conversionDataJson) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& /*attributionData*/) {}
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onInviteLinkGenerated(const std::string& /*link*/) {}
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

/// Main thread only.
class IAppsFlyer {
public:
    virtual ~IAppsFlyer() = default;

    virtual void initSDK(std::string_view developerKey, std::string_view appId,
                         AppsFlyerReceiver& receiver) = 0;
    virtual void enableTCFDataCollection(bool isEnabled) = 0;
    virtual void waitForATTUserAuthorizationWithTimeoutInterval(int seconds) = 0;
    virtual void setCustomerUserId(std::string_view id) = 0;
    /// The conversion data follows.
    virtual void startSDK() = 0;
    virtual void setIsDebug(bool isDebug) = 0;

    virtual void sendEvent(std::string_view name, const AppsFlyerParameters& parameters) = 0;
    virtual void logAdRevenue(const AdRevenueData& revenue, const AppsFlyerParameters& parameters) = 0;

    virtual void recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                              const std::optional<AppsFlyerParameters>& parameters) = 0;
    /// Opens nothing itself: the receiver is handed the link.
    virtual void attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                       const std::optional<AppsFlyerParameters>& parameters,
                                       AppsFlyerReceiver& receiver) = 0;
};

}  // namespace zezavedi::sdk
