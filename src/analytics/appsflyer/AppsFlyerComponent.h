// Receives the AppsFlyer SDK's answers: it publishes where the player came from, and opens store links.
#pragma once

#include <string>

#include "sdk/analytics/AppsFlyer.h"

namespace zezavedi {
class IMediator;
struct AppsFlyerConversionData;
}  // namespace zezavedi

namespace zezavedi::analytics {

class AppsFlyerComponent final : public sdk::AppsFlyerReceiver {
public:
    explicit AppsFlyerComponent(IMediator& mediator) : _mediator(mediator) {}

    void onConversionDataSuccess(const std::string& conversionDataJson) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGeneratedFailure(const std::string& error) override;
    void onOpenStoreLinkGenerated(const std::string& link) override;

private:
    void OnCreate() override;
    void ReportAttribution(const AppsFlyerConversionData& data);
    void Publish(const AppsFlyerConversionData& data);

    IMediator& _mediator;
};

}  // namespace zezavedi::analytics
