/*
 * Opens the support UI for the rest of the game, and creates it the first time it is needed. Both
 * public calls go through WithSupportUi, which starts the UI if there is none and then runs the
 * given action on it. Starting shows the loading screen, waits briefly, instantiates the template
 * and polls until the SDK is initialised or the time is up.
 */
#include "engagement/support/ZenDeskManager.h"

#include "contracts/engagement/CustomerSupportConfiguration.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/runtime/TaskExtensions.h"
#include "core/startup/Module.h"
#include "engagement/Modules.h"
#include "engagement/support/SupportTemplate.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/ZendeskUIVariant.h"
#include "engine/async/Wait.h"
#include "engine/scene/Template.h"

namespace zezavedi::engagement {
namespace {

/// Lets the loading screen be seen before the work begins.
constexpr double CreationDelaySeconds = 0.5;
// With the timeout below, this allows about five looks at the state.
constexpr std::chrono::milliseconds StatusPollingInterval{1000};
constexpr std::chrono::milliseconds InitialisationTimeout{5000};

}  // namespace

ZenDeskManager::ZenDeskManager(IMediator& mediator, const IConfigurationManager& configurations)
    : _mediator(mediator),
      _config(configurations.Get<CustomerSupportConfiguration>()),
      _coreConfig(configurations.Get<CoreConfiguration>()) {}

void ZenDeskManager::OpenContactUs() {
    WithSupportUi([this](ZendeskUIVariant& ui) {
        // The help centre lists just the categories named in FaqIDs. With none named it would be
        // empty, so the form opens directly.
        if (_config.FaqIDs.empty()) {
            ui.OpenSupportForm();
        } else {
            ui.OpenHelpCenter();
        }
    });
}

void ZenDeskManager::SendAppRatingMessage(std::string message) {
    WithSupportUi([message = std::move(message)](ZendeskUIVariant& ui) { ui.SendAppRatingMessage(message); });
}

// Both callers drop the task, so nobody would see an exception that left it; everything is caught
// inside. The action is taken by value, to outlive the waits.
Task<> ZenDeskManager::WithSupportUi(std::function<void(ZendeskUIVariant& ui)> use) {
    try {
        if (!_ui) {
            const Task<> started = StartSupportUi();
            co_await started;
        }
        use(*_ui);
    } catch (...) {
        _mediator.LogException(std::current_exception());
    }
    // Placed after the catch block, so that it runs after success and failure alike.
    ShowLoadingScreen(false);
}

Task<> ZenDeskManager::StartSupportUi() {
    ShowLoadingScreen(true);
    const Task<> delay = Wait::UnscaledSeconds(CreationDelaySeconds);
    co_await delay;
    // Another call may have got here during the delay.
    if (!_ui) {
        CreateSupportUi();
    }
    const Task<> initialised =
        TaskExtensions::WaitUntil(_ui->Object().Get<ZendeskMainVariant>()->IsInitialisedProbe(),
                                  StatusPollingInterval, InitialisationTimeout);
    co_await initialised;
}

void ZenDeskManager::CreateSupportUi() {
    const Template source = Templates::Find(SupportTemplatePath);
    if (!source) {
        // Caught in WithSupportUi, which logs it and skips the action.
        throw std::runtime_error("The support UI is not among the templates.");
    }
    SceneObject& root = Instantiate(source);
    _ui = root.Get<ZendeskUIVariant>();
    root.Get<ZendeskMainVariant>()->Init();
}

void ZenDeskManager::ShowLoadingScreen(bool show) {
    // Made on first use and kept across scenes. If its template is missing, the work goes on
    // without a loading screen.
    if (!_loadingScreen) {
        const Template source = Templates::Find(_coreConfig.LoadingScreenTemplate);
        if (!source) {
            return;
        }
        _loadingScreen = Instantiate(source);
        _loadingScreen->KeepAcrossScenes();
    }
    _loadingScreen->SetActive(show);
}

ModuleDeclaration DeclareZenDeskManager() {
    return Module<ZenDeskManager, IMediator, IConfigurationManager>(
               {.ConfigurationType = &TypeOf<CustomerSupportConfiguration>()})
        .Provides<ICustomerSupport>();
}

}  // namespace zezavedi::engagement
