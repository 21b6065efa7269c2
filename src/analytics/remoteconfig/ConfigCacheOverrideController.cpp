/*
 * Keeps one whole number in a small text file in the data folder. It does not check the range:
 * `RemoteConfig` limits the hours when it saves and when it reads them.
 */
#include "analytics/remoteconfig/ConfigCacheOverrideController.h"

#include <string>

#include "core/util/text/Numbers.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"

namespace zezavedi::analytics {
namespace {

/// A whole number of hours, as text.
constexpr std::size_t LargestFileBytes = 64;

}  // namespace

ConfigCacheOverrideController::ConfigCacheOverrideController()
    : _filePath(Application::Info().DataFolder / FileName) {}

// A failed read becomes empty text, so it ends like text that is no number.
std::optional<int> ConfigCacheOverrideController::TryLoadValue() const {
    return ParseInt(Files::Read(_filePath, LargestFileBytes).value_or(""));
}

void ConfigCacheOverrideController::SaveValue(int hours) const {
    Files::WriteDurably(_filePath, std::to_string(hours));
}

// `remove` does not throw when there is no file, so deleting twice is harmless.
void ConfigCacheOverrideController::DeleteValue() const {
    std::filesystem::remove(_filePath);
}

}  // namespace zezavedi::analytics
