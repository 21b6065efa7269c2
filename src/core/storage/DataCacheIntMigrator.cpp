/*
 * Rewrites a fixed set of preferences from text to integer, and leaves a marker that makes later
 * calls return at once.
 */
#include "core/storage/DataCacheIntMigrator.h"

#include "core/util/text/Numbers.h"
#include "engine/platform/Preferences.h"

namespace zezavedi::DataCacheIntMigrator {

void MigrateData() {
    constexpr std::string_view marker = "DataCacheIntLongMigration";
    if (Preferences::HasKey(marker)) {
        return;
    }
    for (const std::string_view key : {"consent3_terms", "targeted_ads", "notifications_endround_events"}) {
        // What does not parse as an integer is left as it is.
        if (const std::optional<int> value = ParseInt(Preferences::GetString(key))) {
            Preferences::SetInt(key, *value);
        }
    }
    // Set last, so that a run broken off halfway is repeated. It is set even when there was
    // nothing to convert.
    Preferences::SetInt(marker, 1);
}

}  // namespace zezavedi::DataCacheIntMigrator
