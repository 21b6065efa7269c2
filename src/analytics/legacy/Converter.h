// Turns the files and preferences of the former custom events into a record of the present library.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/customevents/Data.h"
#include "analytics/customevents/Rules.h"

namespace zezavedi::analytics::Converter {

inline constexpr int ObsoletFormatVersion = 0;

std::filesystem::path PathSerializationConditions();
std::filesystem::path PathSerializationEvents();

bool HasObsoleteData();
/// The version of whatever is stored; nothing on a new installation.
std::optional<int> GetVersion();
bool HasToBeConverted();

/// Nothing unless what is stored is in the former format.
std::optional<CustomEventsLib::Data> ConvertToTheLatestVersion();
/// A file that cannot be understood counts as empty. Any other failure is logged, and gives nothing.
std::optional<CustomEventsLib::Data> ConvertFromObsoletDataToLatest();
/// The former rules, and whether each has fired. Equal rules become one. None if the file cannot be read.
std::vector<std::pair<ComposedRule, bool>> ConvertConditions();

void ClearObsoletData();

}  // namespace zezavedi::analytics::Converter
