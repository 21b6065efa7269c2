// The module of the personalised-ads reminder, on iOS. It waits in the queue of round-end pop-ups.
#pragma once

#include <vector>

#include "contracts/privacy/IPersonalizedAdsReminder.h"
#include "privacy/reminder/ReminderController.h"
#include "privacy/reminder/ReminderViewHandler.h"

namespace zezavedi {
class IConfigurationManager;
class IInstallationInfo;
class IMediator;
class IUserDistractions;
}  // namespace zezavedi

namespace zezavedi::privacy {

// Until PostInit has run, both Should methods answer false and actions are kept for later. After
// it, the answers come from the controller at each call, so a changed tracking status or a new day
// counts without a refresh.
class PersonalizedAdsReminder final : public IPersonalizedAdsReminder, public Owner {
public:
    PersonalizedAdsReminder(IAtt& att, IRemoteConfig& remoteConfig, IConfigurationManager& configurations,
                            IUserDistractions& distractions, IInstallationInfo& installation,
                            IMediator& mediator);

    void PostInit();

    bool ShouldShowIndicator() const override { return _isReady && _controller.CanShowIndicator(); }
    bool ShouldShowSettingButton() const override { return _isReady && _controller.CanShowSettingButton(); }
    Event<>& OnPopupShown() override { return _onPopupShown; }
    void OpenOsSettings() override;
    void ExecuteWhenInitialized(Action action) override;

    /// For the debug page.
    bool IsReady() const { return _isReady; }
    const ReminderController& Controller() const { return _controller; }
    ReminderViewHandler& ViewHandler() { return _viewHandler; }

private:
    // False means that nothing was shown or recorded, so the schedule stays as it was.
    bool TryPopupShow();

    IUserDistractions& _distractions;
    IMediator& _mediator;
    // Holds the schedule and the tracking; the view handler knows nothing of either and shows
    // whenever it is told to.
    ReminderController _controller;
    ReminderViewHandler _viewHandler;
    Event<> _onPopupShown;
    // Filled only before PostInit, which runs the actions in the order of their arrival and leaves
    // the list empty.
    std::vector<Action> _whenInitialized;
    bool _isReady = false;
};
ZZ_MODULE(PersonalizedAdsReminder);

}  // namespace zezavedi::privacy
