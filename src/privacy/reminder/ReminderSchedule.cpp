/*
 * Works out from the number of shows and the date of the last one whether the reminder is due. The
 * count is also the index into Days, so saving a show moves on to the next entry.
 */
#include "privacy/reminder/ReminderSchedule.h"

#include "core/storage/DataCache.h"
#include "core/util/time/TimeHelper.h"
#include "engine/base/Log.h"

namespace zezavedi::privacy {
namespace {

constexpr std::string_view DataKey = "DayReminderDataKey";

struct StoredTrackingInfo {
    int PopupShownCount = 0;
    /// Unix time.
    std::int64_t LastPopupShownTime = 0;
};
ZZ_RECORD(StoredTrackingInfo, (), (PopupShownCount, LastPopupShownTime));

}  // namespace

std::optional<PopupTrackingInfo> PopupTrackingInfo::Load() {
    std::optional<PopupTrackingInfo> info;
    Guarded([&info] {
        if (const auto stored = DataCache::LoadData<StoredTrackingInfo>(DataKey)) {
            // Assigned only once the record has been read and converted, so a failure leaves the
            // result empty.
            info = {stored->PopupShownCount,
                    TimeHelper::ToDateTime(stored->LastPopupShownTime).ToLocalTime()};
        }
    });
    return info;
}

void PopupTrackingInfo::Save() const {
    DataCache::SaveData(DataKey,
                        StoredTrackingInfo{PopupShownCount, TimeHelper::ToUnixTime(LastPopupShownTime)});
}

std::optional<int> ReminderSchedule::CurrentEntry() const {
    // A negative count turns into a huge index and so gives no entry, like a count past the end.
    const auto index = static_cast<std::size_t>(Tracking.PopupShownCount);
    return index < Days.size() ? std::optional(Days[index]) : std::nullopt;
}

int ReminderSchedule::DaysElapsed(DateTime today) const {
    // Counts calendar days: from 23:00 to 01:00 the next morning is 1. A clock set back gives a
    // negative number.
    return (today.Date() - Tracking.LastPopupShownTime.Date()).Days();
}

bool ReminderSchedule::IsDue(DateTime today) const {
    const std::optional<int> entry = CurrentEntry();
    return entry && DaysElapsed(today) >= *entry;
}

bool ReminderSchedule::IsWithinScheduledDay(DateTime today) const {
    // After a show the next entry usually isn't due yet, so the second part keeps that day. The
    // count must be above 0, or the day of the installation would pass as a show.
    return IsDue(today) || (Tracking.PopupShownCount > 0 && DaysElapsed(today) == 0);
}

}  // namespace zezavedi::privacy
