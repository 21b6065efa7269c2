// One line of the log, as the console keeps it.
#pragma once

#include <string>

#include "core/util/time/TimeOnly.h"
#include "engine/base/Log.h"

namespace zezavedi {

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Text;
    /// Empty for mere information.
    std::string StackTrace;
    TimeOnly Time;

    bool IsError() const { return Level == LogLevel::Error || Level == LogLevel::Exception; }
    /// What tells one error from another, and what is copied and mailed.
    std::string Key() const { return Text + "\n" + StackTrace; }
};

}  // namespace zezavedi
