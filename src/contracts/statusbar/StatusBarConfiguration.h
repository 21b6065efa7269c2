// Whether the phone's status bar shows over the game.
#pragma once

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct StatusBarConfiguration : AConfigurationScriptable {
    bool ShowStatusBar = false;
};
ZZ_RECORD(StatusBarConfiguration, (AConfigurationScriptable), (ShowStatusBar));

/// Leaves the status bar as the engine set it.
class PlaceholderStatusBar {};
ZZ_MODULE(PlaceholderStatusBar);

}  // namespace zezavedi
