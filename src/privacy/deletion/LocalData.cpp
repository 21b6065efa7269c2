/*
 * Seals the folders and the preferences, then removes the folders one after the other. Sealing
 * comes first, so that nothing writes a file back during the removal or its pauses. TryRemove
 * turns a failed attempt into a result, because a coroutine cannot await inside a catch block.
 */
#include "privacy/deletion/LocalData.h"

#include "engine/async/Wait.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Application.h"

namespace zezavedi::privacy {
namespace {

constexpr int DeleteAttempts = 3;
constexpr double RetrySeconds = 0.15;

/// False if another attempt is worth making.
bool TryRemove(const std::filesystem::path& path, const FolderRemover& remove, bool isLastAttempt) {
    try {
        remove(path);
        return true;
    } catch (const std::exception& error) {
        // Filesystem errors are system errors and may pass, so they are retried. Any other kind is
        // thrown at once.
        if (isLastAttempt || dynamic_cast<const std::system_error*>(&error) == nullptr) {
            std::throw_with_nested(std::runtime_error("Failed to delete directory: " + path.string()));
        }
        return false;
    }
}

}  // namespace

Task<> DeleteLocalData() {
    const std::vector folders{Application::Info().DataFolder, Application::Info().CacheFolder};
    for (const std::filesystem::path& folder : folders) {
        Files::Seal(folder);
    }
    if (!Preferences::WipeAndSeal()) {
        throw std::runtime_error("The preference store could not be cleared.");
    }
    for (const std::filesystem::path& folder : folders) {
        const Task<> deletion = DeleteDirectorySafe(folder);
        co_await deletion;
    }
}

void RemoveFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
}

Task<> DeleteDirectorySafe(std::filesystem::path path, FolderRemover remove) {
    if (path.empty()) {
        co_return;
    }
    // Two failures cost two pauses, 0.3 s together. A third throws from TryRemove, which ends the
    // loop.
    for (int attempt = 1; !TryRemove(path, remove, attempt == DeleteAttempts); ++attempt) {
        const Task<> pause = Wait::UnscaledSeconds(RetrySeconds);
        co_await pause;
    }
}

}  // namespace zezavedi::privacy
