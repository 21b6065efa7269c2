// Takes over the answers that earlier versions of the game stored under other keys. Each function gives the
// older answer, or nothing if there is none, and deletes what it has taken over.
#pragma once

#include <optional>

namespace zezavedi::privacy {

namespace V2TermsMigrator {

std::optional<bool> MigrateData();

}  // namespace V2TermsMigrator

/// For these two a damaged record is no answer, and stays where it is.
namespace V2CcpaMigrator {
std::optional<bool> MigrateData();
}  // namespace V2CcpaMigrator

namespace V2DefaultConsentMigrator {
std::optional<bool> MigrateData();
}  // namespace V2DefaultConsentMigrator

namespace V2TargetedAdsMigrator {

/// Yes if either of those two is. The oldest key counts only without them.
std::optional<bool> MigrateData();

}  // namespace V2TargetedAdsMigrator

}  // namespace zezavedi::privacy
