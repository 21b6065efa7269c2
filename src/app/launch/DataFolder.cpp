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

#include "engine/platform/Files.h"
#include "engine/runtime/Application.h"

namespace zezavedi::app {
namespace {

/// The services' files that are replaced whole, each by a write to its temporary first: the publisher's
/// queue and server contents, the override of the configuration cache, and the paid events' aggregate.
constexpr std::array<std::string_view, 4> ReplacedWhole{"Vantor.data", "SCP.data", "cacheoverride.txt",
                                                        "inter25.dat"};
/// And the watchdog's reports, each named by the moment that it was set up: `nr_TICKS.dat`.
constexpr std::string_view ReportStart = "nr_";
constexpr std::string_view ReportEnding = ".dat";

bool IsReport(std::string_view name) {
    if (!name.starts_with(ReportStart) || !name.ends_with(ReportEnding) ||
        name.size() <= ReportStart.size() + ReportEnding.size()) {
        return false;
    }
    const std::string_view ticks =
        name.substr(ReportStart.size(), name.size() - ReportStart.size() - ReportEnding.size());
    return std::ranges::all_of(ticks, [](char digit) { return digit >= '0' && digit <= '9'; });
}

bool IsReplacedWhole(std::string_view name) {
    return std::ranges::find(ReplacedWhole, name) != ReplacedWhole.end() || IsReport(name);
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
