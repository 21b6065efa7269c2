// Decides whether the personalised-ads reminder shows, from the tracking status, its settings and the date.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/privacy/IAtt.h"
#include "contracts/remoteconfig/RemoteConfigExtensions.h"
#include "privacy/reminder/ReminderSchedule.h"

namespace zezavedi::privacy {

struct PersonalizedAdsData : ARemoteConfigData {
    static constexpr std::string_view RemoteConfigKey = "PersonalizedAdsReminderData";

    bool IsEnabled = false;
    /// An empty list stands for the default schedule.
    std::vector<int> ReminderDaysIndexes;
};
ZZ_RECORD(PersonalizedAdsData, (ARemoteConfigData), (IsEnabled, ReminderDaysIndexes));

class ReminderController final : public Owner {
public:
    /// A remote record takes the place of `data`.
    ReminderController(const IAtt& att, IRemoteConfig& remoteConfig, const PersonalizedAdsData& data,
                       DateTime installationTime);

    bool CanShowPopup() const { return CanShowSettingButton() && CouldShowPopup(); }
    bool CanShowIndicator() const;
    bool CanShowSettingButton() const { return _att.CurrentAttStatus() == AttStatus::Declined; }
    void RecordShow();

    /// Rich text for the debug page.
    std::string Information() const;

private:
    void Apply(const PersonalizedAdsData& data);
    /// Whatever the tracking status.
    bool CouldShowPopup() const { return _isEnabled && _schedule.IsDue(DateTime::Today()); }
    std::string ScheduleInformation() const;

    const IAtt& _att;
    bool _isEnabled = false;
    ReminderSchedule _schedule;
};

}  // namespace zezavedi::privacy
