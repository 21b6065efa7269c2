// On which days the personalised-ads reminder is due. All dates are local.
#pragma once

#include <optional>
#include <vector>

#include "core/util/time/DateTime.h"

namespace zezavedi::privacy {

struct PopupTrackingInfo {
    int PopupShownCount = 0;
    /// Before the first show, the date of the installation.
    DateTime LastPopupShownTime;

    /// Nothing if none is stored, or if it is damaged.
    static std::optional<PopupTrackingInfo> Load();
    void Save() const;
};

struct ReminderSchedule {
    /// The days that must pass before each show. After the last, the reminder never comes again.
    std::vector<int> Days;
    PopupTrackingInfo Tracking;

    /// Nothing once the limit is reached.
    std::optional<int> CurrentEntry() const;
    int DaysElapsed(DateTime today) const;
    bool IsDue(DateTime today) const;
    /// Due, or shown already on that day.
    bool IsWithinScheduledDay(DateTime today) const;
};

}  // namespace zezavedi::privacy
