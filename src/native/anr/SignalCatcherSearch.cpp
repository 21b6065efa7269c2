/*
 * Reads the name and the signal mask of the process's own threads under /proc/self/task until one
 * passes both tests. If the directory cannot be opened, the loop has nothing to visit and the
 * result is empty.
 */
#include "native/anr/SignalCatcherSearch.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/util/text/Numbers.h"

namespace zezavedi {
namespace {

bool IsSignalCatcher(const std::filesystem::path& task) {
    std::ifstream comm(task / "comm");
    std::string name;
    return std::getline(comm, name) && name.starts_with("Signal Catcher");
}

bool AcceptsQuit(const std::filesystem::path& task) {
    constexpr std::string_view Label = "SigBlk:\t";
    // Signal n has bit n - 1 in the mask. SIGQUIT is 3 on Linux, so the bit is 4, and a mask
    // ending in 4 blocks it.
    constexpr unsigned long long QuitBit = 1U << (SIGQUIT - 1);
    std::ifstream status(task / "status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(Label)) {
            return (std::strtoull(line.c_str() + Label.size(), nullptr, 16) & QuitBit) == 0;
        }
    }
    // A status file that opens but has no such line counts as accepting the signal.
    return status.is_open();
}

}  // namespace

std::optional<int> FindSignalCatcherThread() {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (IsSignalCatcher(task) && AcceptsQuit(task)) {
            return ParseInt(task.path().filename().string());
        }
    }
    return std::nullopt;
}

}  // namespace zezavedi
