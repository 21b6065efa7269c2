// The mobile-notifications package: notifications that the system shows later, whether or not the game runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zezavedi::sdk {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = DefaultImportance;
};

struct SystemNotification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    std::int64_t FireTime = 0;
};

struct NotificationIntentData {
    int Id = 0;
    SystemNotification Notification;
};

/// Safe from any thread.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// Returns the id that the package has chosen for it.
    virtual int SendNotification(const SystemNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    /// The notification that opened the application. It stays the same for the whole launch.
    virtual std::optional<NotificationIntentData> GetLastNotificationIntent() = 0;
};

}  // namespace zezavedi::sdk
