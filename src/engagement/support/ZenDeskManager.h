// The customer-support module. It makes the support UI on first use, behind the loading screen.
#pragma once

#include "contracts/engagement/ICustomerSupport.h"
#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace zezavedi {
class IConfigurationManager;
class IMediator;
class SceneObject;
struct CoreConfiguration;
struct CustomerSupportConfiguration;
}  // namespace zezavedi

namespace zezavedi::engagement {

class ZendeskUIVariant;

class ZenDeskManager final : public Owner, public ICustomerSupport {
public:
    ZenDeskManager(IMediator& mediator, const IConfigurationManager& configurations);

    void OpenContactUs() override;
    void SendAppRatingMessage(std::string message) override;

private:
    /// Whatever fails is reported on the bus, and the loading screen is gone afterwards.
    Task<> WithSupportUi(std::function<void(ZendeskUIVariant& ui)> use);
    Task<> StartSupportUi();
    void CreateSupportUi();
    void ShowLoadingScreen(bool show);

    IMediator& _mediator;
    const CustomerSupportConfiguration& _config;
    const CoreConfiguration& _coreConfig;
    Ref<SceneObject> _loadingScreen;
    Ref<ZendeskUIVariant> _ui;
};
ZZ_MODULE(ZenDeskManager);

}  // namespace zezavedi::engagement
