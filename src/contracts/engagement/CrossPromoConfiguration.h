// The games that this build can promote.
#pragma once

#include <vector>

#include "contracts/engagement/GameEntry.h"
#include "core/config/AConfigurationScriptable.h"

namespace zezavedi {

struct CrossPromoConfiguration : AConfigurationScriptable {
    std::vector<GameEntry> Entries;
};
ZZ_RECORD(CrossPromoConfiguration, (AConfigurationScriptable), (Entries));

}  // namespace zezavedi
