/*
 * Takes snapshots of a running process from its text files under /proc and its processor-time
 * clock, and turns two of them into rates. The counters are running totals, so one snapshot tells
 * little: the caller takes two of the same process, and asks the later about the earlier. A
 * missing field or clock throws.
 */
#include "window/Usage.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace zezavedi {
namespace {

std::int64_t StatusNumber(const std::filesystem::path& file, const std::string& name) {
    std::ifstream status(file);
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a name from matching a longer one. The parse skips blanks and stops at
        // the unit: "VmHWM: 2048 kB" gives 2048.
        if (line.starts_with(name + ':')) {
            return std::stoll(line.substr(name.size() + 1));
        }
    }
    // A file that cannot be opened ends here too, as it yields no lines.
    throw std::runtime_error(fmt::format("{} has no {}", file.string(), name));
}

std::int64_t StatusNumber(pid_t process, const std::string& name) {
    return StatusNumber(fmt::format("/proc/{}/status", process), name);
}

/// A thread that ends meanwhile takes its count with it, but none is expected to.
std::int64_t WakeUpsOfAllThreads(pid_t process) {
    std::int64_t wakeUps = 0;
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process))) {
        // The process's own status file counts switches of its main thread only.
        const std::filesystem::path status = thread.path() / "status";
        wakeUps += StatusNumber(status, "voluntary_ctxt_switches") +
                   StatusNumber(status, "nonvoluntary_ctxt_switches");
    }
    return wakeUps;
}

std::chrono::nanoseconds ProcessorTimeOf(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error(fmt::format("the process {} has no clock", process));
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

Usage Usage::Of(pid_t process) {
    return {.At = std::chrono::steady_clock::now(),
            .ProcessorTime = ProcessorTimeOf(process),
            .PeakMebibytes = static_cast<double>(StatusNumber(process, "VmHWM")) / 1024,
            .MainThreadWakeUps = StatusNumber(process, "voluntary_ctxt_switches"),
            .WakeUps = WakeUpsOfAllThreads(process)};
}

double Usage::WakeUpsPerSecondSince(const Usage& earlier) const {
    return static_cast<double>(WakeUps - earlier.WakeUps) /
           std::chrono::duration<double>(At - earlier.At).count();
}

double Usage::LoadSince(const Usage& earlier) const {
    // Dividing as floating point keeps the fraction: 50 ms of work in 10 s gives 0.5.
    return 100 * std::chrono::duration<double>(ProcessorTime - earlier.ProcessorTime) / (At - earlier.At);
}

}  // namespace zezavedi
