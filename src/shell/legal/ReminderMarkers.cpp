/*
 * Asks the reminder service, each time a marker is enabled, whether to show it. Callbacks belong
 * to an owner that OnDisable renews, so they last for one enabled period.
 */
#include "shell/legal/ReminderMarkers.h"

#include "contracts/Services.h"
#include "contracts/privacy/IPersonalizedAdsReminder.h"

namespace zezavedi::game {

void ReminderMarker::OnEnable() {
    Services::PersonalizedAdsReminder()->ExecuteWhenInitialized(
        WhileAlive(_whileEnabled, [this] { HandleNotificationVisibility(); }));
}

void ReminderMarker::HandleNotificationVisibility() {
    IPersonalizedAdsReminder& reminder = *Services::PersonalizedAdsReminder();
    const bool isVisible = reminder.ShouldShowIndicator();
    SetNotificationVisibility(isVisible);
    if (!isVisible) {
        // A hidden marker waits for the pop-up and appears once that has been shown.
        reminder.OnPopupShown().Add(_whileEnabled, [this] { EnableNotification(); });
    }
}

void PersonalizedAdsSettings::OnClicked() {
    Services::PersonalizedAdsReminder()->OpenOsSettings();
}

void PersonalizedAdsSettings::OnEnable() {
    const bool isOffered = Services::PersonalizedAdsReminder()->ShouldShowSettingButton();
    entrySettingsButton->Object().SetActive(isOffered);
    if (isOffered) {
        entrySettingsButton->Clicked.Add(WhileEnabled(), OnClicked);
        // The base class sets up the marker only when the entry is offered. Otherwise neither the
        // click nor the reminder is connected.
        ReminderMarker::OnEnable();
    }
}

}  // namespace zezavedi::game
