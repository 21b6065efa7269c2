// The attribution backend's settings, and the module that stands in when they switch it off.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi {

class PlaceholderAppsFlyerManager {};
ZZ_MODULE(PlaceholderAppsFlyerManager);

struct AppsFlyerConfiguration : AConfigurationScriptable {
    /// The developer key.
    Secret TrackerId;
    std::string AppleId;
};
ZZ_RECORD(AppsFlyerConfiguration, (AConfigurationScriptable), (TrackerId, AppleId));

}  // namespace zezavedi
