/*
 * Combines the tracking status, the enabled flag and the schedule into the answers for pop-up,
 * indicator and setting button. The constructor loads the saved tracking, applies the shipped
 * settings and then hooks the remote ones, which pass through the same Apply. RecordShow moves the
 * schedule on and saves it; the text for the debug page only reads the state.
 */
#include "privacy/reminder/ReminderController.h"

#include <fmt/format.h>

#include "core/util/text/ColorUtilities.h"
#include "core/util/text/UiUtilities.h"

namespace zezavedi::privacy {
namespace {

// Each number counts from the show before. Installed on 1 March, the player is due from 6 March;
// if shown that day, again from 11 March and then from 26 March. A late show moves all later ones.
// Ten entries allow ten shows.
constexpr int DefaultDays[] = {5, 5, 15, 20, 50, 50, 50, 50, 50, 50};
constexpr std::string_view DatePattern = "d MMMM yyyy";

std::string Colored(bool value) {
    return UiUtilities::ToColoredString(ValueView::Of(value));
}

}  // namespace

ReminderController::ReminderController(const IAtt& att, IRemoteConfig& remoteConfig,
                                       const PersonalizedAdsData& data, DateTime installationTime)
    : _att(att) {
    // Lets the first entry count from the local day of the installation. It isn't saved here; the
    // first record is written by RecordShow.
    const PopupTrackingInfo neverShown{.LastPopupShownTime = installationTime.ToLocalTime().Date()};
    _schedule.Tracking = PopupTrackingInfo::Load().value_or(neverShown);
    Apply(data);
    RemoteConfigExtensions::ExecuteAndHook<PersonalizedAdsData>(
        remoteConfig, *this, PersonalizedAdsData::RemoteConfigKey, [this](const PersonalizedAdsData& remote) {
            // A record that wasn't found would hold only defaults, with IsEnabled false, and would
            // switch the shipped reminder off.
            if (remote.WasFound) {
                Apply(remote);
            }
        });
}

// Wider than the pop-up's rule: any status but Accepted will do, not just Declined, and the
// indicator stays for the rest of the day on which the pop-up was shown.
bool ReminderController::CanShowIndicator() const {
    return _att.CurrentAttStatus() != AttStatus::Accepted && _isEnabled &&
           _schedule.IsWithinScheduledDay(DateTime::Today());
}

void ReminderController::RecordShow() {
    // The higher count selects the next entry, and its days start from today. Both must change
    // together, or the new entry would be measured from the old date.
    _schedule.Tracking = {_schedule.Tracking.PopupShownCount + 1, DateTime::Today()};
    _schedule.Tracking.Save();
}

std::string ReminderController::Information() const {
    const AttStatus status = _att.CurrentAttStatus();
    std::string text = fmt::format("ATT Status: {}\n", EnumName(status));
    if (status != AttStatus::Accepted) {
        text += fmt::format("\nCan Show Popup: {}\n", Colored(CouldShowPopup()));
        text += fmt::format("Can Show Indicator: {}\n\n", Colored(CanShowIndicator()));
        text += fmt::format("Could Show Popup: {}\n\n", Colored(CouldShowPopup()));
        text += fmt::format("Is Enabled Module: {}\n", Colored(_isEnabled));
        text += ScheduleInformation();
    }
    return ColorUtilities::ToGray(text);
}

// Leaves the tracking alone, so new settings don't restart the series. After three shows, a new
// list of three entries ends it, while a longer one goes on with its fourth.
void ReminderController::Apply(const PersonalizedAdsData& data) {
    _isEnabled = data.IsEnabled;
    _schedule.Days = data.ReminderDaysIndexes;
    if (_schedule.Days.empty()) {
        _schedule.Days.assign(std::begin(DefaultDays), std::end(DefaultDays));
    }
}

std::string ReminderController::ScheduleInformation() const {
    const std::string never = "There is not next time";
    // The time of day does no harm here, because the schedule compares dates only.
    const DateTime now = DateTime::Now();
    const DateTime lastShown = _schedule.Tracking.LastPopupShownTime;
    const std::optional<int> entry = _schedule.CurrentEntry();

    std::string text = fmt::format("Days Reminder: [{}]\n\n", fmt::join(_schedule.Days, ", "));
    text += fmt::format("Number of popup times appeared: {}\n", _schedule.Tracking.PopupShownCount);
    text += fmt::format("The last time the popup appeared: {}\n", lastShown.ToString(DatePattern));
    text += fmt::format("Days remaining until next time: {}\n", entry ? std::to_string(*entry) : never);
    text += fmt::format("Date of popup will appear: {}\n\n",
                        entry ? lastShown.AddDays(*entry).ToString(DatePattern) : never);
    text += fmt::format("Is Scheduled For Today: {}\n", Colored(_schedule.IsDue(now)));
    text += fmt::format("Number of days elapsed: {}\n", _schedule.DaysElapsed(now));
    text += fmt::format("Datetime Now: {}\n\n", now.ToString("d MMMM yyyy h:mm:ss"));
    text += fmt::format("Is Within Scheduled Day: {}\n\n", Colored(_schedule.IsWithinScheduledDay(now)));
    return text;
}

}  // namespace zezavedi::privacy
