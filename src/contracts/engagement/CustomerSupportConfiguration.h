// The build's settings of customer support.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/AConfigurationScriptable.h"
#include "core/description/Secret.h"

namespace zezavedi {

struct CustomerSupportConfiguration : AConfigurationScriptable {
    /// The categories of the help centre to show. Without any, the contact form opens directly.
    std::vector<std::int64_t> FaqIDs;
    /// What the support SDK is initialised with.
    std::string DeskUrl;
    std::string AppId;
    Secret ClientId;
};
ZZ_RECORD(CustomerSupportConfiguration, (AConfigurationScriptable), (FaqIDs, DeskUrl, AppId, ClientId));

}  // namespace zezavedi
