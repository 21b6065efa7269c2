// Turns the three values that were once stored as decimal texts into integers, once for each installation.
#pragma once

namespace zezavedi::DataCacheIntMigrator {

/// A load hook of the phase `AfterAssembliesLoaded`.
void MigrateData();

}  // namespace zezavedi::DataCacheIntMigrator
