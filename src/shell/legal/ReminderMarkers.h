// What the personalised-ads reminder shows in the settings. On Android it shows nothing.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace zezavedi::game {

/// A marker that shows when the reminder says so, or else once its pop-up has been shown.
class ReminderMarker : public Component {
public:
    Ref<SceneObject> indicator;

    void SetNotificationVisibility(bool visible) { indicator->SetActive(visible); }
    void EnableNotification() { SetNotificationVisibility(true); }

protected:
    void OnEnable() override;
    void OnDisable() override { _whileEnabled.Renew(); }

    const Owner& WhileEnabled() const { return _whileEnabled; }

private:
    void HandleNotificationVisibility();

    Owner _whileEnabled;
};

/// The marker on the settings button.
class SettingsIndicator final : public ReminderMarker {
    void OnCreate() override { SetNotificationVisibility(false); }
};

/// The entry that leads to the system's own setting, with its marker.
class PersonalizedAdsSettings final : public ReminderMarker {
public:
    Ref<Button> entrySettingsButton;

    static void OnClicked();

private:
    void OnEnable() override;
};

}  // namespace zezavedi::game
