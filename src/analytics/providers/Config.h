// The fixed settings of analytics.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/runtime/Application.h"

namespace zezavedi::analytics::Config {

// Holds the storage names and session limits of analytics as compile-time constants, and joins the
// data file's path at each call, since the folder is known only at run time.
inline constexpr std::string_view DataPrefsName = "analytics_data";
inline constexpr std::string_view DataFileName = "analytics-data.json";
inline constexpr std::chrono::seconds MinimumSessionDuration{10};
inline constexpr std::chrono::minutes SessionTimeoutDuration{30};

inline std::filesystem::path DataSavingPath() {
    return Application::Info().DataFolder / DataFileName;
}

}  // namespace zezavedi::analytics::Config
