// The debug page of local notifications.
#include "core/util/text/ColorUtilities.h"
#include "core/util/text/Numbers.h"
#include "debug/menu/DebugPage.h"
#include "engagement/DebugPages.h"
#include "engagement/notifications/LocalNotifications.h"
#include "engine/base/Log.h"
#include "native/device/QvLocalNotificationsHelper.h"

namespace zezavedi::engagement {
namespace {

// The switch has no default, so a compiler can warn about a status that was added but not given a
// colour. A value outside the listed ones reaches the error below and gives an empty text.
std::string StatusText(PermissionStatus status) {
    const std::string name = EnumName(status);
    switch (status) {
        case PermissionStatus::NotRequested: return ColorUtilities::ToYellow(name);
        case PermissionStatus::Allowed: return ColorUtilities::ToGreen(name);
        case PermissionStatus::Denied: return ColorUtilities::ToRed(name);
    }
    Log::Error("Unknown permission status: {0}", name);
    return {};
}

// Keeps the two schedule lines from being blank when the module returns an empty text.
std::string OrNothingScheduled(const std::string& text) {
    return text.empty() ? "No notifications scheduled" : text;
}

class LocalNotificationsDebugMenu final : public DebugMenuPage {
public:
    LocalNotificationsDebugMenu(DebugMenuSystem& debugSystem, DebugPageRefs& refs,
                                LocalNotifications& notifications)
        : DebugMenuPage(debugSystem, refs), _notifications(notifications) {}

    std::string PageTitle() const override { return "Local Notifications"; }

private:
    void BuildPage() override {
        AddButton("Clear Data", [this] { _notifications.ClearData(); });
        // The values on this page are given as functions rather than finished texts, so a status
        // that changes after the page is built can still be shown.
        AddText("Permission status:",
                [this] { return StatusText(_notifications.Platform().PermissionStatus()); });
        AddText("Handled Manually",
                [this] { return BoolText(_notifications.Platform().IsHandledManually()); });
        AddButton("Force Trigger Event", [this] { _notifications.TriggerEvent(); });
        AddText("Permission declined once: ",
                [] { return BoolText(QvLocalNotificationsHelper::ShouldShowRequestPermissionRationale()); });
        AddText("Open from notification:", [this] { return OpenerText(); });

        // TestIn is called while the page is built, but it only makes the action. Nothing is sent
        // until the button is tapped.
        AddDualButtons("Test in 1s", TestIn(1), "Test in 5s", TestIn(5));
        // The delays are in seconds, so 2 minutes is 120 and the 5 minutes below are 300.
        AddDualButtons("Test in 10s", TestIn(10), "Test in 2m", TestIn(120));
        AddButton("Test in 5m", TestIn(300));

        // The two act on different sets: the first on notifications still waiting for their time,
        // the second on those already delivered.
        AddDualButtons(
            "Remove Pending", [this] { _notifications.ClearScheduledNotifications(); }, "Dismiss Delivered",
            [this] { _notifications.RemoveDeliveredNotifications(); });
        AddButton("Schedule notifications", [this] { _notifications.ScheduleNotifications(); });
        AddText("Next:", [this] {
            return OrNothingScheduled(_notifications.GetNextNotification());
        }).SetValueTextAlignment(Anchor::TopRight);
        AddText("Upcoming:", [this] { return OrNothingScheduled(_notifications.GetScheduledString()); });
    }

    // The delay is captured by value, so every button keeps its own after this call has returned.
    Action TestIn(float seconds) {
        return [this, seconds] { _notifications.SendTestNotification(seconds); };
    }

    // The title and id come from the platform's last received notification, while the count comes
    // from the module's own data. Without such a notification the count is left out as well.
    std::string OpenerText() const {
        const std::optional<LocalNotificationData> opener =
            _notifications.Platform().GetLastReceivedNotification();
        if (!opener) {
            return "None";
        }
        return fmt::format("{0}\nRequestId: {1}\nCount: {2}", opener->Title, opener->Id,
                           _notifications.Data().CountOfOpenAppByNotification);
    }

    // The actions and texts above reach the module through the page, so it has to live as long as
    // they can be called.
    LocalNotifications& _notifications;
};
ZZ_NAMED(LocalNotificationsDebugMenu);

}  // namespace

DebugPageRegistration DeclareLocalNotificationsDebugMenu() {
    // Unlike pages that show a remote config value, this one names no key and sets only the colour
    // of its tab.
    return DebugPage<LocalNotificationsDebugMenu, LocalNotifications>({.TabColor = LilacTab})
        .ModuleDependency<LocalNotifications>();
}

}  // namespace zezavedi::engagement
