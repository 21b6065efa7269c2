// The in-app defaults of the remote settings. Its flag decides whether the server is asked at all.
#pragma once

#include <string>

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Containers.h"

namespace zezavedi {

struct RemoteConfigConfiguration : AConfigurationScriptable {
    /// By remote key. The default of a record is its JSON text.
    OrderedMap<std::string, std::string> Defaults;
};
ZZ_RECORD(RemoteConfigConfiguration, (AConfigurationScriptable), (Defaults));

}  // namespace zezavedi
