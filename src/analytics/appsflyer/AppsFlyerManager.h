// Starts the AppsFlyer SDK once the player has answered the consent questions, and from then on hands it
// events, ad revenue and cross-promotion: first what the bus still remembers, and then each as it comes.
#pragma once

#include <string>
#include <string_view>

#include "analytics/appsflyer/AppsFlyerComponent.h"
#include "analytics/appsflyer/AppsFlyerDataValidator.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "engine/async/Task.h"

namespace zezavedi {
class IAtt;
class IConfigurationManager;
class IDebugMenuController;
struct AdPaid;
struct AnalyticsEvent;
}  // namespace zezavedi

namespace zezavedi::ads {
class MediationManager;
}

namespace zezavedi::analytics {

class GroupAndSampleFilter;

struct AppsFlyerManagerRemoteConfig : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "appsflyer_events";

    bool ShouldLogAdRevenue = true;
};
ZZ_RECORD(AppsFlyerManagerRemoteConfig, (ARemoteConfigData), (ShouldLogAdRevenue));

class AppsFlyerManager : public Owner {
public:
    AppsFlyerManager(IConfigurationManager& configurations, IDebugMenuController& testDevice,
                     IMediator& mediator, IAtt& att, ads::MediationManager& mediationManager,
                     GroupAndSampleFilter& filter, IRemoteConfig& remoteConfig);

    void PostInit();

private:
    void FollowBus();
    Task<> SendLoginOnce();
    void OnEventReceived(const AnalyticsEvent& event);
    void OnAdPaid(const AdPaid& paid);
    void SendEvent(const std::string& name, sdk::AppsFlyerParameters parameters);

    sdk::IAppsFlyer& _appsFlyer;
    IDebugMenuController& _testDevice;
    IMediator& _mediator;
    IAtt& _att;
    ads::MediationManager& _mediationManager;
    GroupAndSampleFilter& _filter;
    AppsFlyerDataValidator _validator;
    Ref<AppsFlyerComponent> _component;
    bool _shouldLogAdRevenue = true;
};
ZZ_MODULE(AppsFlyerManager);

}  // namespace zezavedi::analytics
