// The build's settings of the rating prompt.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct AppRatingConfiguration : AConfigurationScriptable {
    /// Whether the game calls `TriggerEvent` itself. Otherwise the prompt goes through the queue of pop-ups.
    bool IsHandledManually = false;
    std::string AppRatingTemplate;
};
ZZ_RECORD(AppRatingConfiguration, (AConfigurationScriptable), (IsHandledManually, AppRatingTemplate));

}  // namespace zezavedi
