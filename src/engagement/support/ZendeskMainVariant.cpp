/*
 * Starts the support SDK with settings from the configuration and the current language, and
 * records the outcome in an atomic status that the support form reads before it files a ticket.
 * InitImmediate does the work, and RetryIfFailed runs it again only after a failure. An exception
 * while starting ends in the log and the Failed status, so callers look at the status for the
 * result.
 */
#include "engagement/support/ZendeskMainVariant.h"

#include "contracts/Services.h"
#include "contracts/engagement/CustomerSupportConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "engine/base/Log.h"
#include "localization/Language.h"
#include "localization/LocalizationController.h"
#include "sdk/Installed.h"

namespace zezavedi::engagement {
namespace {

// Building the settings has a side effect: filling ResumesUser makes the SDK forget its user. An
// identity set before a start must be set again after it.
sdk::DeskSettings CurrentSettings() {
    const auto& config = Services::Configurations()->Get<CustomerSupportConfiguration>();
    const Language language = LocalizationController::CurrentLanguage();
    return {.Url = config.DeskUrl,
            .AppId = config.AppId,
            .ClientId = config.ClientId.Reveal(),
            .Locale = std::string(LocalizationHelper::SystemLanguageToIsoCode(language).value_or("en")),
            .ResumesUser = ZendeskMainVariant::IsUserAuthenticatedBefore()};
}

}  // namespace

Task<> ZendeskMainVariant::InitImmediate() {
    if (Status() == InitialisationStatus::InProgress) {
        co_return;
    }
    _provider.Initialize(*Services::Mediator());
    *_status = InitialisationStatus::InProgress;
    try {
        const Task<> initialised = sdk::Get<sdk::ISupportDesk>().Initialize(CurrentSettings());
        co_await initialised;
        *_status = InitialisationStatus::Initialised;
    } catch (const std::exception& error) {
        Log::Warning("The support SDK did not start: {}", error.what());
        *_status = InitialisationStatus::Failed;
    }
}

Task<> ZendeskMainVariant::RetryIfFailed() {
    if (Status() == InitialisationStatus::Failed) {
        const Task<> ended = InitImmediate();
        co_await ended;
    }
}

bool ZendeskMainVariant::IsUserAuthenticatedBefore() {
    sdk::Get<sdk::ISupportDesk>().ForgetUser();
    return false;
}

std::function<bool()> ZendeskMainVariant::IsInitialisedProbe() const {
    // The lambda holds the shared status and not this, which is why it can outlive the component.
    return [status = _status] { return *status == InitialisationStatus::Initialised; };
}

}  // namespace zezavedi::engagement
