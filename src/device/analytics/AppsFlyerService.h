// Stands in for the AppsFlyer SDK. The profile says where the player came from; a launch is the first one
// until the conversion data has once been given.
#pragma once

#include "sdk/analytics/AppsFlyer.h"

namespace zezavedi::device {

class Phone;

class AppsFlyerService : public sdk::IAppsFlyer {
public:
    explicit AppsFlyerService(Phone& phone);

    void initSDK(std::string_view developerKey, std::string_view appId,
                 sdk::AppsFlyerReceiver& receiver) override;
    void enableTCFDataCollection(bool isEnabled) override;
    void waitForATTUserAuthorizationWithTimeoutInterval(int seconds) override;
    void setCustomerUserId(std::string_view id) override;
    void startSDK() override;
    void setIsDebug(bool isDebug) override;
    void sendEvent(std::string_view name, const sdk::AppsFlyerParameters& parameters) override;
    void logAdRevenue(const sdk::AdRevenueData& revenue, const sdk::AppsFlyerParameters& parameters) override;
    void recordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                      const std::optional<sdk::AppsFlyerParameters>& parameters) override;
    void attributeAndOpenStore(std::string_view appId, std::string_view campaign,
                               const std::optional<sdk::AppsFlyerParameters>& parameters,
                               sdk::AppsFlyerReceiver& receiver) override;

private:
    Phone& _phone;
    bool _isFirstLaunch;
    std::string _conversionText;
    std::string _storeLink;
    Ref<sdk::AppsFlyerReceiver> _receiver;
};

}  // namespace zezavedi::device
