// The build's settings of local notifications: their texts, their icons and when to ask for the permission.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct LocalizedNotificationDefinition {
    /// The key of the body's text.
    std::string Message;
    std::string LargeIconId;
    /// The small icon.
    std::string IconId;
};
ZZ_RECORD(LocalizedNotificationDefinition, (), (Message, LargeIconId, IconId));

struct NamedNotificationsIcon {
    std::string Name;
    std::string Texture;

    bool operator==(const NamedNotificationsIcon&) const = default;
};
ZZ_RECORD(NamedNotificationsIcon, (), (Name, Texture));

struct NotificationsConfiguration : AConfigurationScriptable {
    static constexpr std::string_view DefaultLargeIconId = "app_notification_icon_large";
    static constexpr std::string_view DefaultSmallIconId = "app_notification_icon_small";

    /// Whether the game calls `TriggerEvent` itself. Otherwise the request goes through the queue of pop-ups.
    bool AreNotificationsHandledManually = false;
    std::string NotificationTitleKey = "local_notification_title";
    int RoundsPlayedBeforePermissionRequest = 7;
    /// The retention messages, in the order of their rotation.
    std::vector<LocalizedNotificationDefinition> Notifications;
    std::string DefaultSmallIcon;
    std::string DefaultLargeIcon;
    std::vector<NamedNotificationsIcon> ExtraSmallIcons;
    std::vector<NamedNotificationsIcon> ExtraLargeIcons;

    /// The default icon and then the extra ones, each once.
    std::vector<NamedNotificationsIcon> AllSmallIcons() const;
    std::vector<NamedNotificationsIcon> AllLargeIcons() const;
};
ZZ_RECORD(NotificationsConfiguration, (AConfigurationScriptable),
          (AreNotificationsHandledManually, NotificationTitleKey, RoundsPlayedBeforePermissionRequest,
           Notifications, DefaultSmallIcon, DefaultLargeIcon, ExtraSmallIcons, ExtraLargeIcons));

}  // namespace zezavedi
