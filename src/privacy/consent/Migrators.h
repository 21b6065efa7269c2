// Takes over the answers that earlier versions of the game stored under other keys. Each function gives the
// older answer, or nothing if there is none, and deletes what it has taken over.
#pragma once

#include <optional>

namespace zezavedi::privacy {

namespace V2TermsMigrator {

std::optional<bool> MigrateData();

}  // namespace V2TermsMigrator

namespace V2TargetedAdsMigrator {

/// A damaged record is no answer, and stays where it is.
std::optional<bool> MigrateData();

}  // namespace V2TargetedAdsMigrator

}  // namespace zezavedi::privacy
