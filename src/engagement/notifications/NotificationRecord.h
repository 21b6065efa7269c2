// What the notifications module keeps between launches, and how it is read, also from older builds.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/description/Containers.h"
#include "core/description/Description.h"

namespace zezavedi::engagement {

namespace NotificationRecord {

/// The number of counted losses of focus in each hour of the day, in the order first counted.
using HourCounter = OrderedMap<int, int>;

struct Notification {
    int MessageId = 0;
    /// A date and time in its binary form.
    std::int64_t FireTime = 0;
};
ZZ_RECORD(Notification, (), (MessageId, FireTime));

struct Data {
    HourCounter AppOpenedHourCounter;
    /// The retention notifications of the last plan.
    std::vector<Notification> ScheduledNotifications;
    /// The last of them whose time has passed. The rotation of messages goes on after it.
    int TargetMessageId = -1;
    int CountOfOpenAppByNotification = 0;
};
ZZ_RECORD(Data, (),
          (AppOpenedHourCounter, ScheduledNotifications, TargetMessageId, CountOfOpenAppByNotification));

}  // namespace NotificationRecord

namespace NotificationDataMigrator {

/// The record of an older build, if there is one, takes the place of the one under the key. A record that
/// cannot be read gives a new one.
NotificationRecord::Data LoadData(std::string_view newPrefsKey);

}  // namespace NotificationDataMigrator

}  // namespace zezavedi::engagement
