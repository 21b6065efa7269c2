// Loads the notifications' stored record, and takes over an older one where there is any.
#include "core/storage/DataCache.h"
#include "core/util/time/DateTime.h"
#include "engagement/notifications/NotificationRecord.h"
#include "engine/base/Log.h"
#include "sdk/Installed.h"
#include "sdk/firebase/CrashReporter.h"

namespace zezavedi::engagement {
namespace {

using NotificationRecord::Data;
using NotificationRecord::HourCounter;

/// The spelling is that of the stored key.
constexpr std::string_view OldPrefsKey = "local_notofications";

// Of the older record, only the members that live on are read.
struct NotificationRef {
    int messageId = 0;
    DateTime time;
};
ZZ_RECORD(NotificationRef, (), (messageId, time));

struct OldData {
    HourCounter AppOpenedHourCounter;
    std::vector<NotificationRef> scheduledNotifications;
    // This default reaches the new record when the older one could be read in neither way.
    int targetMessageId = -1;
    int countOfOpenAppByNotification = 0;
};
ZZ_RECORD(OldData, (),
          (AppOpenedHourCounter, scheduledNotifications, targetMessageId, countOfOpenAppByNotification));

/// The older record without its list, and with its counters under either spelling.
struct PartialData {
    HourCounter AppOpenedHourCounter;
    int TargetMessageId = 0;
    int CountOfOpenAppByNotification = 0;
    // Optional, so that a counter absent under this spelling can be told from one stored as 0.
    std::optional<int> targetMessageId;
    std::optional<int> countOfOpenAppByNotification;
};
ZZ_RECORD(PartialData, (),
          (AppOpenedHourCounter, TargetMessageId, CountOfOpenAppByNotification, targetMessageId,
           countOfOpenAppByNotification));

void ReportRepair(std::string_view line) {
    Guarded([line] { sdk::Get<sdk::ICrashReporter>().Log(line); });
}

// The lower-case spelling wins where both are present: 7 under `targetMessageId` and 3 under
// `TargetMessageId` give 7. The list of notifications stays empty. With nothing to load, `value`
// throws, and the caller falls back to defaults.
OldData FixData(std::string_view dataKey) {
    const PartialData partial = DataCache::LoadData<PartialData>(dataKey).value();
    return {.AppOpenedHourCounter = partial.AppOpenedHourCounter,
            .targetMessageId = partial.targetMessageId.value_or(partial.TargetMessageId),
            .countOfOpenAppByNotification =
                partial.countOfOpenAppByNotification.value_or(partial.CountOfOpenAppByNotification)};
}

// Tries the whole record first, then the counters without the list, and last a default record. A
// list that cannot be read therefore does not cost the player's counters.
OldData LoadOldData() {
    try {
        return DataCache::LoadData<OldData>(OldPrefsKey).value();
    } catch (const std::exception&) {
        ReportRepair("LN data fixed when deserializing");
    }
    try {
        return FixData(OldPrefsKey);
    } catch (const std::exception&) {
        ReportRepair("LN data fixed after deserializing");
        return {};
    }
}

Data Convert(const OldData& old) {
    Data data{.AppOpenedHourCounter = old.AppOpenedHourCounter,
              .TargetMessageId = old.targetMessageId,
              .CountOfOpenAppByNotification = old.countOfOpenAppByNotification};
    for (const NotificationRef& notification : old.scheduledNotifications) {
        // Keeps the stored order, on which the search for the target message depends, and writes
        // times in the binary form that later plans read.
        data.ScheduledNotifications.push_back({notification.messageId, notification.time.ToBinary()});
    }
    return data;
}

Data LoadCurrentData(std::string_view key) {
    try {
        Data data = DataCache::LoadData<Data>(key).value_or(Data());
        // A number that is no date would fail every later plan.
        for (const NotificationRecord::Notification& notification : data.ScheduledNotifications) {
            // Called only for the exception it may throw; the result is dropped. One bad time
            // discards the whole record, counters included.
            DateTime::FromBinary(notification.FireTime);
        }
        return data;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

Data NotificationDataMigrator::LoadData(std::string_view newPrefsKey) {
    // As long as the older key exists, it takes precedence over anything stored under the new one.
    if (!DataCache::HasData(OldPrefsKey)) {
        return LoadCurrentData(newPrefsKey);
    }
    Data data = Convert(LoadOldData());
    // Saved before the older record is removed. If the run ends between the two steps, the older
    // one is still there, and the next load converts it again.
    DataCache::SaveData(newPrefsKey, data);
    DataCache::RemoveData(OldPrefsKey);
    return data;
}

}  // namespace zezavedi::engagement
