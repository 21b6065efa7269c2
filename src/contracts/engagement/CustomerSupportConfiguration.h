// The build's settings of customer support.
#pragma once

#include <cstdint>
#include <vector>

#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct CustomerSupportConfiguration : AConfigurationScriptable {
    /// The categories of the help centre to show. Without any, the contact form opens directly.
    std::vector<std::int64_t> FaqIDs;
};
ZZ_RECORD(CustomerSupportConfiguration, (AConfigurationScriptable), (FaqIDs));

}  // namespace zezavedi
