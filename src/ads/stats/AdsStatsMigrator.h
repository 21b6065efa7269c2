// Brings the impression counters over from the two forms in which older builds stored them.
#pragma once

#include <string_view>

namespace zezavedi::ads::AdsStatsMigrator {

/// Does nothing once it has succeeded. Throws when an older form cannot be read, which then stays in place.
void Migrate(std::string_view desiredImpressionsKey, std::string_view impressionsKey);

}  // namespace zezavedi::ads::AdsStatsMigrator
