#include "app/launch/DataFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include "ads/revenue/LightweightInterstitialBasedPaidEventsAggregator.h"
#include "analytics/remoteconfig/ConfigCacheOverrideController.h"
#include "analytics/vantor/client/QueueFile.h"
#include "analytics/vantor/contents/ServerContentPersistence.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"
#include "native/anr/AnrWatchCatController.h"

namespace zezavedi::app {
namespace {

/// The services' files that are replaced whole, each by a write to its temporary first: the publisher's
/// queue and server contents, the override of the configuration cache, and the paid events' aggregate; and
/// the watchdog's reports.
constexpr std::array<std::string_view, 4> ReplacedWhole{
    analytics::corvanta::QueueFile::FileName, analytics::corvanta::ServerContentPersistence::FileName,
    analytics::ConfigCacheOverrideController::FileName,
    ads::LightweightInterstitialBasedPaidEventsAggregator::FileName};

bool IsReplacedWhole(std::string_view name) {
    return std::ranges::find(ReplacedWhole, name) != ReplacedWhole.end() ||
           AnrWatchCatController::IsReportName(name);
}

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, const std::error_code& cause) {
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be written: {}.", folder.string(), cause.message()));
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // The XDG rules ignore a path that is not absolute.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / "zezavedi";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/zezavedi";
    }
    throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME is set.");
}

void ClearInterruptedWrites() {
    Files::ClearInterruptedWrites(Application::Info().DataFolder, {}, IsReplacedWhole);
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    if (create_directories(folder, error)) {
        _made = folder;
    } else if (error) {
        ThrowUnwritable(folder, error);
    }
    _folder = Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!_folder.IsOpen() || access(folder.c_str(), W_OK | X_OK) != 0) {
        ThrowUnwritable(folder, {errno, std::generic_category()});
    }
    // A file system that knows no locks is no reason not to play.
    if (flock(_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(
            fmt::format("Another copy of the game is running on the data folder {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    if (!_made.empty()) {
        rmdir(_made.c_str());
    }
}

}  // namespace zezavedi::app
