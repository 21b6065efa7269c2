// What the two programs share: their options, and how they report a launch that fails.
#pragma once

#include <functional>
#include <string>

#include "app/launch/Launch.h"

namespace zezavedi::app {

struct Program {
    std::string Name;
    std::string Description;
    std::function<void(LaunchOptions options)> Run;
};

/// Reads the command line and runs the program, unless only help or the version is asked for. Whatever goes
/// wrong is one line on standard error. Returns the exit status.
int Main(const Program& program, int argumentCount, const char* const* arguments);

}  // namespace zezavedi::app
