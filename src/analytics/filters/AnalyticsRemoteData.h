// The server's say in which analytics events are sent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/remoteconfig/RemoteConfigExtensions.h"

namespace zezavedi::analytics {

struct AnalyticsRemoteData : ARemoteConfigData {
    static constexpr std::string_view ConfigKey = "analytics_config";

    std::vector<std::string> IgnoreGroups;
    /// The share of devices that send sampled events.
    float SampleRate = 1;
};
ZZ_RECORD(AnalyticsRemoteData, (ARemoteConfigData), (IgnoreGroups, SampleRate));

}  // namespace zezavedi::analytics
