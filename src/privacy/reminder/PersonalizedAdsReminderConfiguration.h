// The settings of the personalised-ads reminder, on iOS.
#pragma once

#include <string>
#include <vector>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi::privacy {

struct PersonalizedAdsReminderConfiguration : AConfigurationScriptable {
    std::string reminderTemplate;
    /// How many days pass before each show, counted from the one before or from the installation.
    std::vector<int> reminderDays;
};
ZZ_RECORD(PersonalizedAdsReminderConfiguration, (AConfigurationScriptable), (reminderTemplate, reminderDays));

}  // namespace zezavedi::privacy
