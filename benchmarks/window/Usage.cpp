#include "window/Usage.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace zezavedi {
namespace {

std::int64_t StatusNumber(pid_t process, const std::string& name) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ':')) {
            return std::stoll(line.substr(name.size() + 1));
        }
    }
    throw std::runtime_error(fmt::format("the process {} has no {}", process, name));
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
            .MainThreadWakeUps = StatusNumber(process, "voluntary_ctxt_switches")};
}

double Usage::LoadSince(const Usage& earlier) const {
    return 100 * std::chrono::duration<double>(ProcessorTime - earlier.ProcessorTime) / (At - earlier.At);
}

}  // namespace zezavedi
