// The phone's notifications: a schedule that lasts across launches, and the helper class that reads it.
#pragma once

#include <mutex>
#include <set>
#include <vector>

#include "engine/base/Owner.h"
#include "sdk/notifications/NotificationCenter.h"

namespace zezavedi::device {

class Phone;

/// A notification whose time has come is on display until it is cancelled; if the game is running then, it
/// also drops in from the top. With "openDue" in the profile's "notifications", the game is started from the
/// latest one on display.
class NotificationCenter final : public sdk::INotificationCenter, public Owner {
public:
    explicit NotificationCenter(Phone& phone);
    ~NotificationCenter() override;

    void RegisterNotificationChannel(const sdk::NotificationChannel& channel) override;
    int SendNotification(const sdk::SystemNotification& notification, const std::string& channelId) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    std::optional<sdk::NotificationIntentData> GetLastNotificationIntent() override;

private:
    using Entry = sdk::NotificationIntentData;

    void Recall();
    void DefineHelper();
    void OpenLatestDue();
    void Cancel(bool due);
    void SetAlarm(const Entry& entry);
    void DropIn(int id);
    /// Needs the lock. A plan arrives as dozens of calls, which one write serves.
    void RememberSoon();
    void Remember();

    Phone& _phone;
    std::optional<Entry> _opener;

    std::mutex _mutex;
    std::set<std::string> _channels;
    std::vector<Entry> _entries;
    int _lastId = 0;
    bool _hasChanged = false;
};

}  // namespace zezavedi::device
