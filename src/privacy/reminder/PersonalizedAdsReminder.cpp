/*
 * Joins the reminder's parts: the controller decides, the view handler shows, and this module
 * connects them to the queue of distractions. PostInit puts TryPopupShow in that queue, marks the
 * module ready and runs the actions that were waiting for it. When its turn comes, TryPopupShow
 * asks the controller, records the show, opens the view and raises the event for listeners.
 */
#include "privacy/reminder/PersonalizedAdsReminder.h"

#include "contracts/analytics/AnalyticsEvent.h"
#include "contracts/engagement/IUserDistractions.h"
#include "contracts/installation/IInstallationInfo.h"
#include "core/bus/IMediator.h"
#include "core/config/CoreConfiguration.h"
#include "core/config/IConfigurationManager.h"
#include "core/config/IosConfiguration.h"
#include "core/startup/Module.h"
#include "privacy/Modules.h"
#include "privacy/reminder/PersonalizedAdsReminderConfiguration.h"

namespace zezavedi::privacy {
namespace {

constexpr int DistractionPriority = 0;

PersonalizedAdsData ShippedData(const IConfigurationManager& configurations) {
    const auto& asset = configurations.Get<PersonalizedAdsReminderConfiguration>();
    return {.IsEnabled = asset.IsEnabled(), .ReminderDaysIndexes = asset.reminderDays};
}

ReminderViewSettings ViewSettings(const IConfigurationManager& configurations, Action openSettings) {
    return {.TemplatePath = configurations.Get<PersonalizedAdsReminderConfiguration>().reminderTemplate,
            .AppIcon = configurations.Get<IosConfiguration>().DefaultIcon(),
            .AppName = configurations.Get<CoreConfiguration>().AppName,
            .OpenSettings = std::move(openSettings)};
}

}  // namespace

// The controller takes the shipped settings first and may replace them with remote ones. The
// callback captures this before the object is complete, which works because ViewSettings only
// stores it; it must not be called during construction.
PersonalizedAdsReminder::PersonalizedAdsReminder(IAtt& att, IRemoteConfig& remoteConfig,
                                                 IConfigurationManager& configurations,
                                                 IUserDistractions& distractions,
                                                 IInstallationInfo& installation, IMediator& mediator)
    : _distractions(distractions),
      _mediator(mediator),
      _controller(att, remoteConfig, ShippedData(configurations), installation.FirstInstallationDateTime()),
      _viewHandler(ViewSettings(configurations, [this] { OpenOsSettings(); })) {}

void PersonalizedAdsReminder::PostInit() {
    _distractions.EnqueueDistraction({*this, "TryPopupShow", [this] { return TryPopupShow(); }},
                                     DistractionPriority);
    // Set before the waiting actions run, so that an action which registers another has it run at
    // once. Otherwise the new one would land in a list that isn't read again.
    _isReady = true;
    // The exchange empties the member first, so the loop walks a list that no action can change.
    for (const Action& action : std::exchange(_whenInitialized, {})) {
        action();
    }
}

void PersonalizedAdsReminder::OpenOsSettings() {
    _mediator.Send(
        AnalyticsEvent("qv_monitor_ads_popup", TargetProviders::Firebase, {QvParameter("value", 1)}));
    Log::Warning("OpenSettingsBridge: OpenSettings is not implemented for this platform.");
}

void PersonalizedAdsReminder::ExecuteWhenInitialized(Action action) {
    if (_isReady) {
        action();
    } else {
        _whenInitialized.push_back(std::move(action));
    }
}

bool PersonalizedAdsReminder::TryPopupShow() {
    if (!_controller.CanShowPopup()) {
        return false;
    }
    // Recorded before the view opens, so the show counts even if the player leaves the game while
    // the pop-up is up. Listeners hear of it last, when count and date are already new.
    _controller.RecordShow();
    _viewHandler.Show();
    _onPopupShown.Raise();
    return true;
}

ModuleDeclaration DeclarePersonalizedAdsReminder() {
    // The types after the module stand in the same order as the constructor's parameters.
    return Module<PersonalizedAdsReminder, IAtt, IRemoteConfig, IConfigurationManager, IUserDistractions,
                  IInstallationInfo, IMediator>({.Platform = PlatformConfigurations::Ios})
        .Provides<IPersonalizedAdsReminder>()
        .PostInit<>(&PersonalizedAdsReminder::PostInit);
}

}  // namespace zezavedi::privacy
