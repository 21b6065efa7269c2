// What another process has used so far, as the kernel counts it.
#pragma once

#include <chrono>
#include <cstdint>

#include <sys/types.h>

namespace zezavedi {

struct Usage {
    static Usage Of(pid_t process);

    /// In percent of one core.
    double LoadSince(const Usage& earlier) const;

    std::chrono::steady_clock::time_point At;
    /// Of all its threads.
    std::chrono::nanoseconds ProcessorTime{};
    double PeakMebibytes = 0;
    /// How often the thread that runs the frames has gone to sleep, and so has been awake.
    std::int64_t MainThreadWakeUps = 0;
    /// The same for all its threads, counting also each time one has had to give way to another.
    std::int64_t WakeUps = 0;

    double WakeUpsPerSecondSince(const Usage& earlier) const;
};

}  // namespace zezavedi
